/*
 * Checks where settings and data are kept: the data folder under the documents folder, a settings
 * file named after the program, the month stamp, and that the data folder counts only when it is a
 * directory. Tests built on PrivateHome get a home of their own whose documents folder they move
 * mid-test, which shows that each path is computed again on every call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "settings/DataFolder.h"
#include "settings/SettingsFile.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/QtPrinting.h"

namespace barwick::settings {
namespace {

TEST(DataFolderTest, TestsNeverSeeTheRealHome) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location must lie under the temp folder, so no test writes into a real home.
    EXPECT_TRUE(documents.startsWith(QDir::tempPath())) << documents.toStdString();
    EXPECT_EQ(DataFolderPath(), documents + "/Barwick/");
}

TEST(DataFolderTest, SettingsFileNameFollowsTheProgramName) {
    // Only the directory and the last extension are dropped, so barwick.old.bin keeps .old, and
    // dots in a directory name such as barwick-6.0 are left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"barwick", "barwicktips.ini"},
        {"other", "othertips.ini"},
        {"barwick.exe", "barwicktips.ini"},
        {"barwick.old.bin", "barwick.oldtips.ini"},
        {"/usr/local/bin/other", "othertips.ini"},
        {"/opt/barwick-6.0/barwick", "barwicktips.ini"},
        {"/opt/barwick-6.0/barwick.exe", "barwicktips.ini"},
    };
    for (const auto& [program, expected] : cases)
        EXPECT_EQ(SettingsFileName(program), QString(expected)) << program;
}

TEST(DataFolderTest, MonthStamp) {
    const struct {
        int year, month, stamp;
    } cases[] = {{2015, 4, 1504},  {2009, 3, 903}, {2010, 1, 1001},
                 {2010, 10, 1010}, {2000, 1, 1},   {2099, 12, 9912}};
    for (const auto& c : cases) EXPECT_EQ(MonthStamp(c.year, c.month), c.stamp) << c.year;
}

// Each test in a home of its own.
class PrivateHomeTest : public testing::Test {
  protected:
    PrivateHome home_;
};

TEST_F(PrivateHomeTest, DataFolderFollowsTheDocumentsFolder) {
    EXPECT_EQ(DataFolderPath(), home_.path() + "/Documents/Barwick/");
    home_.SetDocumentsDir("\"$HOME/Papers\"");
    EXPECT_EQ(DataFolderPath(), home_.path() + "/Papers/Barwick/");
    // The non-ASCII folder is written in the local 8-bit encoding and must come back as the same
    // Unicode path.
    home_.SetDocumentsDir("\"" + home_.path().toLocal8Bit() + "/Schriftstücke\"");
    EXPECT_EQ(DataFolderPath(), home_.path() + QStringLiteral("/Schriftstücke/Barwick/"));
}

TEST_F(PrivateHomeTest, SettingsFilePathIsBuiltAfreshEachTime) {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(SettingsFilePath(), home_.path() + "/Documents/Barwick/" + program + "tips.ini");
    home_.SetDocumentsDir("\"$HOME/Elsewhere\"");
    EXPECT_EQ(SettingsFilePath(), home_.path() + "/Elsewhere/Barwick/" + program + "tips.ini");
    // SettingsFile::Current() also follows the moved documents folder.
    EXPECT_EQ(SettingsFile::Current().path(), SettingsFilePath());
}

TEST_F(PrivateHomeTest, DataFolderPresentOnlyAsAFolder) {
    EXPECT_FALSE(DataFolderPresent(DataFolderPath()));
    ASSERT_TRUE(QDir(home_.path()).mkpath("Documents"));
    // A plain file named Barwick in the documents folder does not count as the data folder.
    QFile plainFile(home_.path() + "/Documents/Barwick");
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    EXPECT_FALSE(DataFolderPresent(DataFolderPath()));
    ASSERT_TRUE(plainFile.remove());
    ASSERT_TRUE(QDir(home_.path()).mkpath("Documents/Barwick"));
    EXPECT_TRUE(DataFolderPresent(DataFolderPath()));
}

TEST_F(PrivateHomeTest, CurrentFileWritesIntoTheDataFolder) {
    ASSERT_TRUE(QDir(home_.path()).mkpath("Documents/Barwick"));
    SettingsFile::Current().WriteText("Settings", "Data", "A1234B");
    // A separate SettingsFile on the same path reads back what Current() wrote.
    EXPECT_EQ(SettingsFile(SettingsFilePath()).ReadText("Settings", "Data", ""), QString("A1234B"));
    EXPECT_TRUE(QFileInfo::exists(SettingsFilePath()));
}

}  // namespace
}  // namespace barwick::settings
