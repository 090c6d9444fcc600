/*
 * Checks that SettingsFile writes change only the line they concern. Everything else is kept:
 * spelling, line ends, comments and stray text. Values are written as decimal integers, as 1 or 0
 * for booleans, or as text. The file keeps its encoding, whether UTF-16 with a byte-order mark,
 * UTF-8 or one byte per character, unless the new contents force UTF-8. Entries whose section, key
 * or value would break the line structure throw the write error and leave the file untouched.
 */
#include <gtest/gtest.h>

#include <QStringDecoder>

#include "encoding/Error.h"
#include "settings/SettingsFile.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/Scratch.h"

namespace barwick::settings {
namespace {

// There is no SetUp, so a test starts without a file unless it calls Put.
class IniWriteTest : public testing::Test, protected test::Scratch {
  protected:
    SettingsFile File() const { return SettingsFile(Path()); }
};

// The key's spelling in the file and the file's line ends stay, while blanks round key and value
// are dropped. A new key goes straight after the section's last entry, ahead of stray text, blank
// lines and comments. Only the first of duplicate sections or keys changes. A missing section is
// added after one blank line.
TEST_F(IniWriteTest, OneWriteChangesOnlyItsOwnLine) {
    const struct {
        const char* what;
        const char* before;  // nullptr: no file yet
        const char* section;
        const char* key;
        const char* after;
    } cases[] = {
        {"missing file", nullptr, "Settings", "Data", "[Settings]\nData=v\n"},
        {"empty file", "", "Settings", "Data", "[Settings]\nData=v\n"},
        {"missing section", "; note\n[Tips]\n0=t\n", "Settings", "Data",
         "; note\n[Tips]\n0=t\n\n[Settings]\nData=v\n"},
        {"existing key, spelling and CRLF kept", "; note\r\n[settings]\r\n  DATA = old \r\n",
         "Settings", "data", "; note\r\n[settings]\r\nDATA=v\r\n"},
        {"new key after the last entry", "[A]\nx=1\nstray text\n\n; about B\n[B]\ny=2\n", "a", "z",
         "[A]\nx=1\nz=v\nstray text\n\n; about B\n[B]\ny=2\n"},
        {"empty section", "[A]\n\n[B]\ny=2\n", "A", "x", "[A]\nx=v\n\n[B]\ny=2\n"},
        {"first of two sections", "[A]\nx=1\n[A]\nx=2\n", "A", "x", "[A]\nx=v\n[A]\nx=2\n"},
        {"first of two keys", "[A]\nx=1\nX=2\n", "A", "x", "[A]\nx=v\nX=2\n"},
        {"no final line end", "[A]\r\nx=1", "A", "y", "[A]\r\nx=1\r\ny=v"},
        {"key only in a later section", "[A]\nx=1\n[B]\nk=2\n", "B", "x",
         "[A]\nx=1\n[B]\nk=2\nx=v\n"},
    };
    for (const auto& c : cases) {
        // Removing first lets the missing-file case start with no file at all.
        QFile::remove(Path());
        if (c.before) Put(kFile, c.before);
        File().WriteText(c.section, c.key, "v");
        EXPECT_EQ(Bytes(), QByteArray(c.after)) << c.what;
    }
}

// Each new section after the first is preceded by one blank line. The stored empty text reads back
// empty, not as the default.
TEST_F(IniWriteTest, EncodingsOfValues) {
    File().WriteInteger("Settings", "Left", -20);
    File().WriteInteger("Settings", "Count", 11);
    File().WriteBoolean("Settings", "LabelExplain", true);
    File().WriteBoolean("TipoftheDay", "Enabled", false);
    File().WriteText("Settings", "Data", "");
    EXPECT_EQ(Bytes(), QByteArray("[Settings]\nLeft=-20\nCount=11\nLabelExplain=1\nData=\n\n"
                                  "[TipoftheDay]\nEnabled=0\n"));
    EXPECT_EQ(File().ReadText("Settings", "Data", "A1234B"), QString());
    EXPECT_EQ(File().ReadInteger("Settings", "Left", 0), -20);
}

// A file that starts with a UTF-16 byte-order mark is read in that byte order and rewritten in it,
// mark included. The clef in the new value takes two UTF-16 units.
TEST_F(IniWriteTest, Utf16FilesStayUtf16) {
    const struct {
        QStringConverter::Encoding encoding;
        QByteArray bom;
    } cases[] = {{QStringConverter::Utf16LE, "\xFF\xFE"}, {QStringConverter::Utf16BE, "\xFE\xFF"}};
    for (const auto& c : cases) {
        QStringEncoder encoder(c.encoding);
        const auto encode = [&](const QString& text) {
            return c.bom + QByteArray(encoder.encode(text));
        };
        Put(kFile,
            encode(QStringLiteral("[Tips]\r\n0=Grüße €\r\n[TipoftheDay]\r\nPosition=1\r\n")));
        EXPECT_EQ(File().ReadText("Tips", "0", ""), QStringLiteral("Grüße €"));
        EXPECT_EQ(File().ReadInteger("TipoftheDay", "Position", 0), 1);

        File().WriteInteger("TipoftheDay", "Position", 2);
        File().WriteText("Tips", "1", QStringLiteral("Ünïcödé 𝄞"));
        EXPECT_EQ(Bytes(), encode(QStringLiteral("[Tips]\r\n0=Grüße €\r\n1=Ünïcödé 𝄞\r\n"
                                                 "[TipoftheDay]\r\nPosition=2\r\n")));
    }
}

// A file that decodes as UTF-8 stays UTF-8, mark included; any other file is taken as one byte per
// character, as \xE9 for é shows. Sometimes the rewritten single-byte bytes would pass for UTF-8,
// or the new value has no single-byte form. Then the whole file is written as UTF-8 of the same
// characters, so \xC3\xA9 becomes \xC3\x83\xC2\xA9.
TEST_F(IniWriteTest, OtherEncodingsAreKept) {
    const struct {
        const char* what;
        QByteArray before;
        QString value;
        QByteArray after;
    } cases[] = {
        {"UTF-8 text", "[S]\nName=Grüße\n", QStringLiteral("€"), "[S]\nName=Grüße\nNew=€\n"},
        {"UTF-8 mark", "\xEF\xBB\xBF[S]\n", "x", "\xEF\xBB\xBF[S]\nNew=x\n"},
        {"8-bit file",
         "[S]\nName=Gr\xFC\xDF"
         "e\n",
         QStringLiteral("é"),
         "[S]\nName=Gr\xFC\xDF"
         "e\nNew=\xE9\n"},
        // The decoder drops a sequence cut short at the end without reporting an error.
        {"8-bit file ending in a byte that starts a UTF-8 sequence", "[S]\nName=caf\xC3", "x",
         "[S]\nName=caf\xC3\nNew=x"},
        {"8-bit file whose other lines would pass for UTF-8 once rewritten",
         "[S]\nNew=\x94\nName=caf\xC3\xA9\n", "x", "[S]\nNew=x\nName=caf\xC3\x83\xC2\xA9\n"},
        {"8-bit file taking a character it cannot hold",
         "[S]\nName=Gr\xFC\xDF"
         "e\n",
         QStringLiteral("€"), "[S]\nName=Grüße\nNew=€\n"},
    };
    for (const auto& c : cases) {
        Put(kFile, c.before);
        File().WriteText("S", "New", c.value);
        EXPECT_EQ(Bytes(), c.after) << c.what;
        EXPECT_EQ(File().ReadText("S", "New", ""), c.value) << c.what;
    }
    // The last case turned the file into UTF-8, yet the old name still reads as before.
    EXPECT_EQ(File().ReadText("S", "Name", ""), QStringLiteral("Grüße"));
}

// Each of these would alter how the file splits into lines and entries: a line break anywhere, a ]
// in a section, or an = in a key. Each one throws the write error and leaves the bytes as they
// were.
TEST_F(IniWriteTest, EntriesThatWouldSplitAreRefused) {
    const QByteArray before = "[Settings]\nData=A1234B\n";
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Settings", "Data", "A12\n[Evil]\nx=1"},
        {"Settings", "Data", "A12\r34B"},
        {"Settings", "Da\nta", "v"},
        {"Set]\n[tings", "Data", "v"},
        {"Settings", "Data=x", "v"},
    };
    for (const auto& c : cases) {
        Put(kFile, before);
        try {
            File().WriteText(c.section, c.key, c.value);
            ADD_FAILURE() << "written: " << c.section << '/' << c.key << '=' << c.value;
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), "Unable to write to " + Path());
        }
        EXPECT_EQ(Bytes(), before);
    }
}

}  // namespace
}  // namespace barwick::settings
