/*
 * A test base that points HOME and XDG_CONFIG_HOME at a fresh temporary folder in SetUp. In
 * TearDown it puts back the values it read when constructed. SetDocumentsDir writes a
 * user-dirs.dirs file whose XDG_DOCUMENTS_DIR line takes the value verbatim, so callers supply any
 * quotes.
 */
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace barwick::settings {

// Points HOME and XDG_CONFIG_HOME at a fresh folder for one test, restoring the test
// program's private ones afterwards.
class PrivateHome : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toLocal8Bit());
    }
    void TearDown() override {
        qputenv("HOME", savedHome_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    void SetDocumentsDir(const QByteArray& value) {
        ASSERT_TRUE(QDir(home_.path()).mkpath(".config"));
        QFile dirs(home_.path() + "/.config/user-dirs.dirs");
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(
            "# written by the test\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
            "XDG_DOCUMENTS_DIR=" +
            value + "\n");
    }

    QTemporaryDir home_;

  private:
    // Read at construction, before SetUp replaces them.
    const QByteArray savedHome_ = qgetenv("HOME");
    const QByteArray savedConfig_ = qgetenv("XDG_CONFIG_HOME");
};

}  // namespace barwick::settings
