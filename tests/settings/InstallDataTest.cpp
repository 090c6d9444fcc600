// Runs the real install step against a private home and reads what it laid out through the
// settings library, as the program will.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "settings/DataFolder.h"
#include "settings/SettingsFile.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/QtPrinting.h"

namespace barwick::settings {
namespace {

class InstallDataTest : public testing::Test {
  protected:
    PrivateHome home_;

    // Fails the test unless the script succeeds without a word.
    void RunInstall() {
        QProcess script;
        script.start("bash", {INSTALL_DATA_SCRIPT, BUILD_FOLDER});
        // The script gets thirty seconds before the run counts as failed.
        ASSERT_TRUE(script.waitForFinished(30000));
        EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(script.exitCode(), 0);
        EXPECT_EQ(script.readAllStandardOutput(), QByteArray());
        EXPECT_EQ(script.readAllStandardError(), QByteArray());
    }

    // DataFolderPath() is joined with no separator, so it has to end in one.
    static QString InstalledFile() { return DataFolderPath() + "barwicktips.ini"; }

    // A file that cannot be opened reads as empty, so the comparisons fail instead of the test
    // stopping.
    static QByteArray Bytes(const QString& path = InstalledFile()) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// One home tries three layouts of Documents: no user-dirs file, a folder under $HOME, and an
// absolute path with a non-ASCII name. Each run must leave the tips where DataFolderPath() points.
TEST_F(InstallDataTest, LaysOutTheTipsWhereTheProgramLooks) {
    const QByteArray absolute = '"' + home_.path().toUtf8() + "/Schriftstücke\"";
    for (const QByteArray& documents : {QByteArray(), QByteArray("\"$HOME/Papers\""), absolute}) {
        if (!documents.isEmpty()) home_.SetDocumentsDir(documents);
        RunInstall();
        ASSERT_TRUE(DataFolderPresent(DataFolderPath())) << DataFolderPath().toStdString();

        const SettingsFile file(InstalledFile());
        EXPECT_EQ(file.ReadInteger("TipoftheDay", "Position", -1), 0);
        EXPECT_TRUE(file.ReadBoolean("TipoftheDay", "Enabled", false));
        const int maximum = file.ReadInteger("TipoftheDay", "Maximum", -1);
        // Tips are numbered 0 to Maximum, so a Maximum of 19 already gives the twenty required.
        EXPECT_GE(maximum + 1, 20);
        const QByteArray bytes = Bytes();
        for (int number = 0; number <= maximum; ++number) {
            const QString tip = file.ReadText("Tips", QString::number(number), "XXXX");
            EXPECT_GT(tip.size(), 20) << number;
            // Read back exactly as stored: no enclosing quotes or blanks lost, nothing cut.
            EXPECT_TRUE(
                bytes.contains('\n' + QByteArray::number(number) + '=' + tip.toUtf8() + '\n'))
                << number;
        }
        // The number after Maximum must have no tip, so Maximum names the last one.
        EXPECT_EQ(file.ReadText("Tips", QString::number(maximum + 1), "XXXX"), QString("XXXX"));
    }
}

// Each stock template must be RTF and must be copied byte for byte from the build's templates
// folder.
TEST_F(InstallDataTest, PutsTheEightStockTemplatesAndNoCustomOne) {
    RunInstall();
    for (const char* name : {"lb167.rtf", "lb570.rtf", "lb060.rtf", "lb161.rtf", "lb162.rtf",
                             "lb197.rtf", "lb163.rtf", "lb164.rtf"}) {
        const QByteArray built = Bytes(QString(BUILD_FOLDER "/templates/") + name);
        EXPECT_TRUE(built.startsWith("{\\rtf1")) << name;
        EXPECT_EQ(Bytes(DataFolderPath() + name), built) << name;
    }
    EXPECT_FALSE(QFile::exists(DataFolderPath() + "custom.rtf"));
}

// A second run must keep the settings changed after the first run. It must also keep both edited
// templates, the stock lb161.rtf and custom.rtf alike.
TEST_F(InstallDataTest, NeverReplacesWhatIsThere) {
    RunInstall();
    const SettingsFile file(InstalledFile());
    file.WriteInteger("TipoftheDay", "Position", 7);
    file.WriteText("Settings", "Data", "C555D");
    const QByteArray changed = Bytes();
    const QByteArray edited = "{\\rtf1 the user's own labels}";
    for (const char* name : {"lb161.rtf", "custom.rtf"}) {
        QFile own(DataFolderPath() + name);
        ASSERT_TRUE(own.open(QIODevice::WriteOnly) && own.write(edited) == edited.size());
    }

    RunInstall();
    EXPECT_EQ(Bytes(), changed);
    EXPECT_EQ(Bytes(DataFolderPath() + "lb161.rtf"), edited);
    EXPECT_EQ(Bytes(DataFolderPath() + "custom.rtf"), edited);
}

}  // namespace
}  // namespace barwick::settings
