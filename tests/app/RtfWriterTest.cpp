/*
 * Checks WriteRtf against whole expected documents, one parameterized case per trait. Each case
 * gives its runs, the expected font table and the expected body, and the test joins them with the
 * shared header and the paragraph opener. Together the cases show that families are listed once,
 * in order of first use, that each run opens with its font index and size, and how special,
 * non-ASCII and out-of-plane characters are escaped.
 */
#include <gtest/gtest.h>

#include "app/rtf/RtfWriter.h"

namespace barwick::rtf {
namespace {

constexpr const char* kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";

struct RtfCase {
    const char* name;
    std::vector<Run> runs;
    const char* fontTable;  // after the header
    const char* body;       // after "\pard\plain", up to the closing brace
};

class RtfWriterTest : public testing::TestWithParam<RtfCase> {};

TEST_P(RtfWriterTest, WritesFontTableAndRuns) {
    const RtfCase& c = GetParam();
    const QByteArray expected =
        QByteArray(kHeader) + c.fontTable + "\n\\pard\\plain" + c.body + "}";
    // Both sides are compared as std::string so that a mismatch prints both documents as readable
    // text.
    EXPECT_EQ(WriteRtf(c.runs).toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RtfWriterTest,
    testing::Values(RtfCase{"BarCodeAndSpaces",
                            {{"Tarnwick d", 44, "A1234B  "}},
                            "{\\fonttbl{\\f0\\fnil Tarnwick d;}}",
                            "\\f0\\fs44 A1234B  "},
                    RtfCase{"RestyledRunKeepsSpacesInEarlierFamily",
                            {{"Tarnwick d HR", 48, "A1234B"}, {"Tarnwick d", 44, "  "}},
                            "{\\fonttbl{\\f0\\fnil Tarnwick d HR;}{\\f1\\fnil Tarnwick d;}}",
                            "\\f0\\fs48 A1234B\\f1\\fs44   "},
                    RtfCase{"FamilyUsedTwiceIsListedOnce",
                            {{"Arial", 24, "x"}, {"Tarnwick a", 100, "y"}, {"Arial", 20, "z"}},
                            "{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Tarnwick a;}}",
                            "\\f0\\fs24 x\\f1\\fs100 y\\f0\\fs20 z"},
                    RtfCase{"EscapesBackslashAndBraces",
                            {{"Arial", 24, "a\\b{c}d"}},
                            "{\\fonttbl{\\f0\\fnil Arial;}}",
                            "\\f0\\fs24 a\\\\b\\{c\\}d"},
                    RtfCase{"NonAsciiAsSignedUnicode",
                            {{"Arial", 24, QString::fromUtf8("\xc3\xa9\xe2\x82\xac\xef\xbc\xa1")}},
                            "{\\fonttbl{\\f0\\fnil Arial;}}",
                            "\\f0\\fs24 \\u233?\\u8364?\\u-223?"},
                    RtfCase{"CharacterOutsideTheBasicPlaneAsTwoHalves",
                            {{"Arial", 24, QString::fromUtf8("\xf0\x9f\x98\x80")}},
                            "{\\fonttbl{\\f0\\fnil Arial;}}",
                            "\\f0\\fs24 \\u-10179?\\u-8704?"},
                    RtfCase{"ParagraphsTabsAndLineBreaks",
                            {{"Arial", 24, QString("a\nb\tc") + QChar(0x2028) + "d"}},
                            "{\\fonttbl{\\f0\\fnil Arial;}}",
                            "\\f0\\fs24 a\\par\nb\\tab c\\line d"},
                    RtfCase{"NonAsciiFamilyName",
                            {{QString::fromUtf8("Schrift \xc3\xa4"), 24, "x"}},
                            "{\\fonttbl{\\f0\\fnil Schrift \\u228?;}}",
                            "\\f0\\fs24 x"},
                    RtfCase{"SemicolonInFamilyNameDoesNotEndIt",
                            {{"Semi;colon", 24, "x;y"}},
                            "{\\fonttbl{\\f0\\fnil Semi\\'3bcolon;}}",
                            "\\f0\\fs24 x;y"},
                    RtfCase{"NothingSelected", {}, "{\\fonttbl}", ""}),
    [](const testing::TestParamInfo<RtfCase>& info) { return info.param.name; });

}  // namespace
}  // namespace barwick::rtf
