/*
 * Checks EncodeCodabar against a table of inputs, where each case expects either its input back
 * unchanged or the exact message of the first check it fails. The order of checks the table pins
 * down is length, then start character, then stop character, then each inner character from left
 * to right. A second test sweeps every code point below 0x11000 through IsCodabarChar and counts
 * the legal ones.
 */
#include <gtest/gtest.h>

#include "encoding/Codabar.h"

namespace barwick {
namespace {

// Messages are compared by exact string equality, so each must match the encoder's text character
// for character.
const QString kTooShort = "Error:- bar code must be at least 3 characters";
const QString kNoStart = "Error: no legal start character";
const QString kNoStop = "Error: no legal stop character";

QString Illegal(const QString& c) {
    return QString("Error: input character \"%1\" not legal in codabar").arg(c);
}

struct Case {
    const char* name;
    QString data;
    QString message;  // empty: accepted unchanged
};

class EncodeCodabarTest : public testing::TestWithParam<Case> {};

TEST_P(EncodeCodabarTest, AcceptsOrNamesTheFirstFailedCheck) {
    const Case& c = GetParam();
    const EncodeResult result = EncodeCodabar(c.data);
    if (c.message.isEmpty()) {
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        // Dereferencing barCode is reached only after ASSERT_TRUE has passed, since a failed
        // ASSERT returns from the test.
        EXPECT_EQ(*result.barCode, c.data);
    } else {
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.message, c.message);
    }
}

// One code point outside the BMP, held by QString as a surrogate pair of two QChars.
const QString kGClef = QString::fromUcs4(U"\U0001D11E", 1);

// The lambda gives each instance its Case name as the test suffix, so names must stay unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeCodabarTest,
    testing::Values(
        Case{"Empty", "", kTooShort}, Case{"One", "A", kTooShort}, Case{"Two", "AB", kTooShort},
        Case{"Shortest", "ABC", ""}, Case{"Default", "A1234B", ""},
        Case{"LowerStartStopKept", "a1234b", ""}, Case{"MixedCase", "c0D", ""},
        Case{"BadStart", "E123A", kNoStart}, Case{"BadStop", "A123E", kNoStop},
        Case{"DigitsOnly", "1234", kNoStart}, Case{"LeadingSpace", " A123B", kNoStart},
        Case{"TrailingSpace", "A123B ", kNoStop}, Case{"InnerSpace", "A12 3B", Illegal(" ")},
        Case{"StartBeatsSpace", "E 1", kNoStart}, Case{"StopBeforeCharacters", "AB1", kNoStop},
        Case{"LetterX", "A12x3B", Illegal("x")}, Case{"LetterE", "A12E3B", Illegal("E")},
        Case{"Accented", QString::fromUtf8("A1\u00e92B"), Illegal(QString::fromUtf8("\u00e9"))},
        Case{"FirstIllegalNamed", "A1%2#B", Illegal("%")}, Case{"InnerStartStop", "A1C2D3B", ""},
        Case{"AllSymbols", "A-$:/.+B", ""}, Case{"EveryLegal", "A0123456789-$:/.+ABCDabcdB", ""},
        // A character outside the BMP is one character, never legal, named whole.
        Case{"NonBmpCountsOnce", "A" + kGClef, kTooShort},
        Case{"NonBmpNamedWhole", "A" + kGClef + "B", Illegal(kGClef)},
        Case{"NonBmpAsStart", kGClef + "1B", kNoStart},
        Case{"LoneSurrogate", "A1" + QString(QChar(0xD800)) + "B",
             Illegal(QString(QChar(0xD800)))}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(IsCodabarCharTest, ExactlyTheTwentyFourLegalCharacters) {
    const std::u32string legal = U"0123456789ABCDabcd-$:/.+";
    int count = 0;
    // The sweep covers the BMP and the first supplementary plane, where a check that truncated to
    // 16 bits would wrongly accept.
    for (char32_t c = 0; c < 0x11000; ++c) {
        const bool expected = legal.find(c) != std::u32string::npos;
        EXPECT_EQ(IsCodabarChar(c), expected) << "U+" << std::hex << static_cast<uint32_t>(c);
        count += IsCodabarChar(c);
    }
    EXPECT_EQ(count, 24);
    // A code point whose low 16 bits equal 'A' must still be refused.
    EXPECT_FALSE(IsCodabarChar(U'A' + 0x10000));
}

}  // namespace
}  // namespace barwick
