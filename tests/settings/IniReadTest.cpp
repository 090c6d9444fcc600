/*
 * Checks how SettingsFile reads one hand-written INI file that holds every shape of stored value
 * at once, including integers in three spellings, booleans, quoted text, blanks, comments, and
 * keys and sections that differ only in case. A new SettingsFile is built for every read, so each
 * read sees only what is on disk. Further tests cover which sections count as present, a missing
 * or unreadable file giving defaults, and long values that are stored whole but cut when read.
 */
#include <gtest/gtest.h>

#include "settings/SettingsFile.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/Scratch.h"

namespace barwick::settings {
namespace {

// One file holding every shape of stored value the reads must cope with.
const QByteArray kStoredValues =
    "; written by hand\n"
    "[Settings]\n"
    "Count=letters\n"
    "Left=0x20\n"
    "Top=$20\n"
    "Width=20px\n"
    "Height=-5\n"
    "Plus=+7\n"
    "HexAlone=0x\n"
    "DollarAlone=$\n"
    "Blank=\n"
    "Spaced =   42   \n"
    "HintsOff=yes\n"
    "Two=2\n"
    "Zero=0\n"
    "Data=\"A1234B\"\n"
    "Single='A1234B'\n"
    "Unbalanced=\"A1234B\n"
    "Mixed=\"A1234B'\n"
    "InnerQuotes=A\"12\"34B\n"
    "QuotedBlanks=\"  padded  \"\n"
    "LoneQuote=\"\n"
    "Words =  several words here  \n"
    "MixedCase=first\n"
    "MIXEDCASE=second\n"
    "no equals sign on this line\n"
    ";Commented=1\n"
    "[settings]\n"
    "OnlyInSecond=1\n"
    "[TipoftheDay]\n"
    "[Tips]\n"
    "0=A tip\n";

// SetUp writes kStoredValues afresh before each test, so a write in one test never reaches
// another.
class IniReadTest : public testing::Test, protected test::Scratch {
  protected:
    void SetUp() override { Put(kFile, kStoredValues); }
    SettingsFile File() const { return SettingsFile(Path()); }
};

// Both 0x20 and $20 read as 32, while a word, a hex prefix with no digits, a blank value or a
// missing key gives the default. Keys match without regard to case, and blanks round key and value
// are dropped. OnlyInSecond gives its default because only the first [Settings] section, whatever
// its case, is searched.
TEST_F(IniReadTest, Integers) {
    const struct {
        const char* key;
        int defaultValue;
        int expected;
    } cases[] = {
        {"Count", 10, 10},      {"Left", 0, 32},     {"Top", 0, 32},     {"Width", 0, 0},
        {"Height", 0, -5},      {"Plus", 0, 7},      {"HexAlone", 9, 9}, {"DollarAlone", 9, 9},
        {"Blank", 4, 4},        {"Missing", 4, 4},   {"Spaced", 0, 42},  {"left", 0, 32},
        {"OnlyInSecond", 5, 5}, {"Commented", 5, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(File().ReadInteger("Settings", c.key, c.defaultValue), c.expected) << c.key;
    EXPECT_EQ(File().ReadInteger("SETTINGS", "TOP", 0), 32);
}

// The two HintsOff cases show that a non-number gives the default. Any nonzero number, even -5, is
// true and 0 is false.
TEST_F(IniReadTest, Booleans) {
    const struct {
        const char* key;
        bool defaultValue;
        bool expected;
    } cases[] = {
        {"HintsOff", false, false}, {"HintsOff", true, true}, {"Two", false, true},
        {"Zero", true, false},      {"Height", false, true},  {"Missing", true, true},
        {"Blank", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(File().ReadBoolean("Settings", c.key, c.defaultValue), c.expected)
            << c.key << " default " << c.defaultValue;
}

// Only a matching pair of enclosing quotes, double or single, is removed, and the blanks inside
// that pair are kept. A lone quote, an unmatched pair or quotes inside the text stay. A present
// but blank key reads as empty, not as the default.
TEST_F(IniReadTest, Texts) {
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"Data", "A1234B"},
        {"Single", "A1234B"},
        {"Unbalanced", "\"A1234B"},
        {"Mixed", "\"A1234B'"},
        {"InnerQuotes", "A\"12\"34B"},
        {"QuotedBlanks", "  padded  "},
        {"LoneQuote", "\""},
        {"Words", "several words here"},
        {"Blank", ""},
        {"Missing", "default"},
        {"mixedcase", "first"},
        {"OnlyInSecond", "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(File().ReadText("Settings", c.key, "default"), QString(c.expected)) << c.key;
}

TEST_F(IniReadTest, SectionPresentNeedsAKey) {
    EXPECT_TRUE(File().SectionPresent("Settings"));
    EXPECT_TRUE(File().SectionPresent("tips"));
    // A header followed at once by another header, with no entry between them, counts as absent.
    EXPECT_FALSE(File().SectionPresent("TipoftheDay"));
    EXPECT_FALSE(File().SectionPresent("Nowhere"));
}

TEST_F(IniReadTest, MissingOrUnreadableFileReadsAsDefaults) {
    // path() names the scratch folder itself, which cannot be read as a file.
    for (const QString& path : {Path("absent.ini"), path()}) {
        const SettingsFile file(path);
        EXPECT_FALSE(file.SectionPresent("Settings"));
        EXPECT_EQ(file.ReadInteger("Settings", "Count", 10), 10);
        EXPECT_EQ(file.ReadText("Settings", "Data", "A1234B"), QString("A1234B"));
    }
}

TEST_F(IniReadTest, LongValuesAreStoredWholeAndReadCut) {
    const QString longText(3000, u'7');
    File().WriteText("Settings", "Data", 'A' + longText + 'B');
    EXPECT_TRUE(Bytes().contains(('A' + longText + 'B').toLatin1()));
    // Reads stop at 2047 characters: the stored 'A', 3000 sevens and 'B' come back as 'A' followed
    // by 2046 sevens.
    EXPECT_EQ(File().ReadText("Settings", "Data", ""), 'A' + longText.left(2046));

    const QString quoted = '"' + longText + '"';
    File().WriteText("Settings", "Data", quoted);
    // The enclosing quotes are dropped, and the result is still 2047 sevens long.
    EXPECT_EQ(File().ReadText("Settings", "Data", ""), longText.left(2047));

    // Cutting never leaves half of a character that takes two UTF-16 units.
    const QString clefs = QString(2046, u'x') + QString::fromUtf8("\U0001D11E\U0001D11E");
    File().WriteText("Settings", "Data", clefs);
    // 2046 x's and two surrogate pairs make 2050 units. A cut at 2047 units would end on the first
    // high surrogate, so that unit goes too.
    EXPECT_EQ(File().ReadText("Settings", "Data", ""), QString(2046, u'x'));
}

}  // namespace
}  // namespace barwick::settings
