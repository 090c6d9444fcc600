// The RTF writer: whatever the runs hold, the document is printable ASCII with balanced
// groups, and a reader that knows only what the writer may emit gets every run back: its
// font family, its size and its text, character for character.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <optional>

#include "app/rtf/RtfWriter.h"

namespace {

using barwick::rtf::Run;

[[noreturn]] void Fail() {
    std::abort();
}

class Reader {
  public:
    explicit Reader(const QByteArray& rtf) : rtf_(rtf) {}

    std::vector<Run> Runs() {
        Expect("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
        std::vector<QString> families;
        while (Peek("{\\f")) {
            Expect("{\\f");
            if (Number() != qint64(families.size())) Fail();
            Expect("\\fnil ");
            families.push_back(Text(';'));
            Expect(";}");
        }
        Expect("}\n\\pard\\plain");
        std::vector<Run> runs;
        while (Peek("\\f")) {
            Expect("\\f");
            const qint64 font = Number();
            if (font < 0 || font >= qint64(families.size())) Fail();
            Expect("\\fs");
            const int halfPoints = int(Number());
            Expect(" ");
            runs.push_back({families[size_t(font)], halfPoints, Text('}')});
        }
        Expect("}");
        if (at_ != rtf_.size()) Fail();
        return runs;
    }

  private:
    bool Peek(const char* what) const { return QByteArrayView(rtf_).sliced(at_).startsWith(what); }

    void Expect(const char* what) {
        if (!Peek(what)) Fail();
        at_ += qsizetype(qstrlen(what));
    }

    qint64 Number() {
        const qsizetype start = at_;
        if (Peek("-")) ++at_;
        while (at_ < rtf_.size() && rtf_[at_] >= '0' && rtf_[at_] <= '9') ++at_;
        bool ok = false;
        const qint64 value = rtf_.mid(start, at_ - start).toLongLong(&ok);
        if (!ok) Fail();
        return value;
    }

    // Text up to an unescaped `end`, or up to the next run's font.
    QString Text(char end) {
        QString text;
        while (at_ < rtf_.size() && rtf_[at_] != end && !(end == '}' && Peek("\\f"))) {
            const char c = rtf_[at_];
            if (c == '{' || c == '}') Fail();  // only escaped braces may stand in text
            if (c != '\\') {
                text += QChar(c);
                ++at_;
            } else if (end == ';' && Peek("\\'3b")) {
                text += u';', at_ += 4;
            } else if (Peek("\\\\") || Peek("\\{") || Peek("\\}")) {
                text += QChar(rtf_[at_ + 1]);
                at_ += 2;
            } else if (Peek("\\par\n")) {
                text += u'\n', at_ += 5;
            } else if (Peek("\\tab ")) {
                text += u'\t', at_ += 5;
            } else if (Peek("\\line ")) {
                text += QChar(0x2028), at_ += 6;
            } else {
                Expect("\\u");
                text += QChar(char16_t(Number()));
                Expect("?");
            }
        }
        return text;
    }

    const QByteArray& rtf_;
    qsizetype at_ = 0;
};

// Built unit for unit: Qt's UTF-16 conversion would drop a leading U+FEFF.
QString AnyText(FuzzedDataProvider& input, size_t units) {
    QString text;
    for (size_t i = 0; i < units && input.remaining_bytes() >= 2; ++i)
        text += QChar(input.ConsumeIntegral<char16_t>());
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<Run> runs(input.ConsumeIntegralInRange<size_t>(0, 6));
    for (Run& run : runs) {
        run.family = AnyText(input, input.ConsumeIntegralInRange<size_t>(0, 12));
        run.halfPoints = input.ConsumeIntegralInRange(1, 3276);
        run.text = AnyText(input, input.ConsumeIntegralInRange<size_t>(0, 40));
    }
    const QByteArray rtf = barwick::rtf::WriteRtf(runs);
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if ((c < 0x20 || c > 0x7e) && c != '\n') Fail();
        if (c == '\\')
            ++i;  // the escaped character or the control word's first letter
        else if (c == '{')
            ++depth;
        else if (c == '}' && --depth < 0)
            Fail();
        if (depth == 0 && i + 1 < rtf.size()) Fail();  // one group holds the whole document
    }
    if (depth != 0) Fail();
    if (Reader(rtf).Runs() != runs) Fail();
    return 0;
}
