// What goes on a sheet's labels: sequences, check characters, list files and the choices
// around them.
#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>

#include "encoding/Error.h"
#include "output/sheets/CheckCharacter.h"
#include "output/sheets/CodeList.h"
#include "output/sheets/CodeSequence.h"
#include "output/sheets/SheetCodes.h"
#include "tests/support/TestFiles.h"

// Failure messages show texts as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

namespace barwick {

namespace {

// The message of the Error that the call throws; empty when it throws none.
template <typename Call>
QString Refusal(Call call) {
    // Only Error is caught, so any other exception still escapes and fails the test.
    try {
        call();
    } catch (const Error& e) {
        return e.message();
    }
    // An empty text means no refusal, so a case that expects a message fails when the call
    // succeeds.
    return {};
}

TEST(SequenceTest, CountsTheLastDigitRunKeepingItsWidth) {
    struct Case {
        QString first;
        int step;
        int count;
        QStringList expected;
    };
    // The digit run keeps its width even as it carries: A0099B goes to A0100B, still four digits.
    // In a12-0098b only 0098 counts, and the 12 stays.
    const Case cases[] = {
        {"A00009B", 1, 3, {"A00009B", "A00010B", "A00011B"}},
        {"A0099B", 1, 2, {"A0099B", "A0100B"}},
        {"A0995B", 5, 3, {"A0995B", "A1000B", "A1005B"}},
        {"a12-0098b", 1, 3, {"a12-0098b", "a12-0099b", "a12-0100b"}},  // only the last run
        {"A7$B", 2, 2, {"A7$B", "A9$B"}},  // what follows the run stays as it is
        {"C1D", 1, 1, {"C1D"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SequenceCodes(c.first, c.step, c.count), c.expected) << c.first.toStdString();
}

TEST(SequenceTest, RefusesBeforeMakingAnyCode) {
    struct Case {
        QString first;
        int step;
        int count;
        QString message;
    };
    // The message names the last code that fits. From A90B by 3 the codes would be 90, 93, 96, 99
    // and 102, so A99B is the last. From A00001B, 100000 codes would end at 100000, which is six
    // digits.
    const Case cases[] = {
        {"A9B", 1, 2,
         "Error: 2 codes from A9B by 1 outgrow its 1 digits; the last code that fits "
         "is A9B"},
        {"A00001B", 1, 100000,
         "Error: 100000 codes from A00001B by 1 outgrow its 5 digits; the "
         "last code that fits is A99999B"},
        {"A90B", 3, 5,
         "Error: 5 codes from A90B by 3 outgrow its 2 digits; the last code that "
         "fits is A99B"},
        {"A-$B", 1, 1,
         "Error: A-$B has no digits between its start and stop characters to count "
         "up"},
        {"A1234", 1, 1, "Error: no legal stop character"},
        {"A1B", 0, 2, "Error: the step of a sequence must be at least 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refusal([&] { SequenceCodes(c.first, c.step, c.count); }), c.message)
            << c.first.toStdString();
}

// Worked examples: the A37859B, values of the symbols and of both letter cases.
TEST(CheckCharacterTest, WorkedExamples) {
    struct Case {
        QString code;
        CheckKind kind;
        QString expected;
    };
    // Mod16 inserts before the stop character the symbol that brings the sum of values to a
    // multiple of 16, with values in the order 0–9, - $ : / . + then A–D, in either case. A37859B
    // sums to 65, so + (15) is added. Luhn works on the digits alone: 7992739871 gets 3.
    const Case cases[] = {
        {"A37859B", CheckKind::Mod16, "A37859+B"},
        {"a37859b", CheckKind::Mod16, "a37859+b"},
        {"A1B", CheckKind::Mod16, "A1.B"},          // 34: the check's 14 makes 48
        {"B-C", CheckKind::Mod16, "B-3C"},          // 45 + 3
        {"A37858B", CheckKind::Mod16, "A378580B"},  // 64 already
        {"A2300600338259B", CheckKind::Luhn, "A23006003382595B"},
        {"A0B", CheckKind::Luhn, "A00B"},
        {"D7992739871C", CheckKind::Luhn, "D79927398713C"},
        {"A37859B", CheckKind::None, "A37859B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithCheckCharacter(c.code, c.kind), c.expected) << c.code.toStdString();
}

TEST(CheckCharacterTest, LuhnRefusesAnythingButDigits) {
    // The message quotes the first character that is not a digit.
    EXPECT_EQ(Refusal([] { WithCheckCharacter("A12-3B", CheckKind::Luhn); }),
              "Error: the luhn check character needs digits only between the start and stop "
              "characters; A12-3B has \"-\"");
    EXPECT_EQ(Refusal([] { WithCheckCharacter("A1c3B", CheckKind::Luhn); }),
              "Error: the luhn check character needs digits only between the start and stop "
              "characters; A1c3B has \"c\"");
}

// zint's own Codabar encoder adds the same mod-16 check character: its symbol of the code
// with the check hidden equals its symbol of our code with the check written out.
TEST(CheckCharacterTest, Mod16AgreesWithZint) {
    // zint's --dump prints the symbol's modules as text, so two symbols can be compared byte for
    // byte. waitForFinished uses Qt's default timeout.
    const auto modules = [](const QString& data, QStringList options) {
        QProcess zint;
        zint.start("zint", options << "--barcode=18"
                                   << "--dump"
                                   << "-d" << data);
        zint.waitForFinished();
        EXPECT_EQ(zint.exitCode(), 0) << zint.readAllStandardError().toStdString();
        return zint.readAllStandardOutput();
    };
    // The codes cover lower-case start and stop characters, every symbol, and long runs of the
    // same digit.
    for (const QString code : {"A37859B", "B0123456789C", "C-$:/.+D", "a1b", "A0B",
                               "B00000000000000000000B", "C98765432109876543210D"}) {
        const QByteArray ours = modules(WithCheckCharacter(code, CheckKind::Mod16), {});
        // This guards against both outputs being empty, which would compare equal if zint failed.
        EXPECT_FALSE(ours.isEmpty());
        EXPECT_EQ(ours, modules(code, {"--vers=1"})) << code.toStdString();
    }
}

TEST(CodeListTest, ReadsEveryLineAndSkipsBlankOnes) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList codes;
    };
    // Blank and whitespace-only lines are skipped, CR LF and LF may be mixed, the last line needs
    // no line end, and a leading UTF-8 mark is dropped.
    const Case cases[] = {
        {"LF", "A1B\nA2B\n", {"A1B", "A2B"}},
        {"CR LF, no last line end", "A1B\r\nA2B", {"A1B", "A2B"}},
        {"mixed line ends", "A1B\nA2B\r\nA3B\r\n", {"A1B", "A2B", "A3B"}},
        {"blank lines", "\n\nA1B\n \t\n\r\nA2B\n\n", {"A1B", "A2B"}},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "A1B\n",
         {"A1B"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadCodeList(c.bytes), c.codes) << c.name;
}

TEST(CodeListTest, ABadLineIsReportedWithItsNumberAndTheEncoderMessage) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int line;
        QString reason;
    };
    const Case cases[] = {
        {"stop", "A1B\n\nA23\n", 3, "Error: no legal stop character"},
        {"UTF-8",
         "A1B\r\nA\xC3\xA9"
         "B\r\n",
         2, QString::fromUtf8("Error: input character \"\xC3\xA9\" not legal in codabar")},
        {"8-bit",
         "A1B\nA\xE9"
         "B\n",
         2, QString::fromUtf8("Error: input character \"\xC3\xA9\" not legal in codabar")},
        {"spaces are kept", "A1B \n", 1, "Error: no legal stop character"},
        {"short", "AB\n", 1, "Error:- bar code must be at least 3 characters"},
    };
    for (const Case& c : cases) {
        try {
            ReadCodeList(c.bytes);
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining cases.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const CodeListError& e) {
            EXPECT_EQ(e.line(), c.line) << c.name;
            EXPECT_EQ(e.reason(), c.reason) << c.name;
        }
    }
    // A list with only blank lines is refused as a whole rather than on any one line.
    EXPECT_EQ(Refusal([] { ReadCodeList("\n\r\n"); }), "Error: the list holds no code");
}

TEST(CodeListTest, FileMessagesNameTheFile) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("codes.txt");
    ASSERT_TRUE(test::PutFile(path, "A1B\nA2E\n"));
    // A bad line's message is prefixed with path:line:, in the form compilers use.
    EXPECT_EQ(Refusal([&] { ReadCodeListFile(path); }),
              path + ":2: Error: no legal stop character");
    EXPECT_EQ(Refusal([&] { ReadCodeListFile(dir.filePath("none.txt")); }),
              QString("Cannot read file \"%1\". No such file or directory")
                  .arg(dir.filePath("none.txt")));
}

TEST(SheetCodesTest, HowManyAndWhichCodes) {
    const QTemporaryDir dir;
    const QString list = dir.filePath("list.txt");
    ASSERT_TRUE(test::PutFile(list, "A1B\nA2B\nA3B\n"));
    struct Case {
        const char* name;
        SheetCodesRequest request;
        QStringList expected;
    };
    // With no count, Same and Sequence fill the rest of the 10-label sheet: skipping 7 leaves 3
    // codes, skipping 8 leaves A8B and A9B. A list gives every code whatever the skip. Luhn on A1B
    // doubles 1 to 2, so 8 makes 10.
    const Case cases[] = {
        {"same, rest of sheet", {CodeSource::Same, "A1B", 1, {}, 7}, QStringList(3, "A1B")},
        {"same, counted past the sheet",
         {CodeSource::Same, "A1B", 1, 12, 7},
         QStringList(12, "A1B")},
        {"sequence with mod16",
         {CodeSource::Sequence, "A37858B", 1, 2, 0, CheckKind::Mod16},
         {"A378580B", "A37859+B"}},
        {"sequence, rest of sheet", {CodeSource::Sequence, "A8B", 1, {}, 8}, {"A8B", "A9B"}},
        {"a list's every code", {CodeSource::List, list, 1, {}, 9}, {"A1B", "A2B", "A3B"}},
        {"a list's first codes",
         {CodeSource::List, list, 1, 2, 0, CheckKind::Luhn},
         {"A18B", "A26B"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SheetCodes(c.request, 10), c.expected) << c.name;
}

TEST(SheetCodesTest, Refusals) {
    struct Case {
        SheetCodesRequest request;
        QString message;
    };
    // The skip must leave at least one label, so 10 is refused like -1. The count 0 is out of
    // range, and even Same checks the code for its stop character and for its check character.
    const Case cases[] = {
        {{CodeSource::Same, "A1B", 1, {}, 10},
         "Error: a sheet of 10 labels can skip 0 to 9 of them"},
        {{CodeSource::Same, "A1B", 1, {}, -1},
         "Error: a sheet of 10 labels can skip 0 to 9 of them"},
        {{CodeSource::Same, "A1B", 1, 0, 0}, "Error: the number of labels must be 1 to 100000"},
        {{CodeSource::Same, "A12", 1, 1, 0}, "Error: no legal stop character"},
        {{CodeSource::Same, "A-B", 1, 1, 0, CheckKind::Luhn},
         "Error: the luhn check character needs digits only between the start and stop "
         "characters; A-B has \"-\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Refusal([&] { SheetCodes(c.request, 10); }), c.message);
}

}  // namespace
}  // namespace barwick
