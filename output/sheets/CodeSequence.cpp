#include "output/sheets/CodeSequence.h"

#include <optional>

#include "encoding/Codabar.h"
#include "encoding/Error.h"

namespace barwick {

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The counting digits of a code: where they start and how many.
struct DigitRun {
    qsizetype start = 0;
    qsizetype width = 0;
};

std::optional<DigitRun> LastDigitRun(const QString& code) {
    qsizetype end = code.size() - 1;  // the stop character never counts
    while (end > 1 && !IsDigit(code[end - 1])) --end;
    if (end <= 1) return std::nullopt;
    qsizetype start = end - 1;
    while (start > 1 && IsDigit(code[start - 1])) --start;
    return DigitRun{start, end - start};
}

// The code with amount added to its digit run, or nothing when the sum needs more digits.
std::optional<QString> Advanced(const QString& code, DigitRun run, quint64 amount) {
    QString result = code;
    for (qsizetype i = run.start + run.width - 1; i >= run.start && amount > 0; --i) {
        const quint64 sum = quint64(result[i].unicode() - u'0') + amount % 10;
        result[i] = QChar(u'0' + int(sum % 10));
        amount = amount / 10 + sum / 10;
    }
    if (amount > 0) return std::nullopt;
    return result;
}

}  // namespace

QStringList SequenceCodes(const QString& first, int step, int count) {
    const EncodeResult encoded = EncodeCodabar(first);
    if (!encoded.ok()) throw Error(encoded.message);
    const std::optional<DigitRun> run = LastDigitRun(first);
    if (!run)
        throw Error(QString("Error: %1 has no digits between its start and stop characters to "
                            "count up")
                        .arg(first));
    if (step < 1) throw Error("Error: the step of a sequence must be at least 1");
    const auto nth = [&](int n) { return Advanced(first, *run, quint64(n) * quint64(step)); };
    if (count > 0 && !nth(count - 1)) {
        int fits = 0;  // the last n that still fits: nth(fits) is set, nth(count - 1) is not
        for (int tooFar = count - 1; tooFar - fits > 1;) {
            const int middle = fits + (tooFar - fits) / 2;
            (nth(middle) ? fits : tooFar) = middle;
        }
        throw Error(QString("Error: %1 codes from %2 by %3 outgrow its %4 digits; the last code "
                            "that fits is %5")
                        .arg(count)
                        .arg(first)
                        .arg(step)
                        .arg(run->width)
                        .arg(*nth(fits)));
    }
    QStringList codes;
    for (int n = 0; n < count; ++n) codes.append(*nth(n));
    return codes;
}

}  // namespace barwick
