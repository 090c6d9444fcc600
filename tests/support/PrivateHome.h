#pragma once
// A fresh HOME for one test, so that Documents, Pictures, the data folder and the settings file
// are the test's own; the previous HOME and XDG_CONFIG_HOME come back afterwards. A file the
// test cannot set up stops the test program: what follows would test nothing.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "settings/DataFolder.h"

class PrivateHome {
  public:
    PrivateHome() {
        qputenv("HOME", dir_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir_.path() + "/.config").toLocal8Bit());
    }
    ~PrivateHome() {
        qputenv("HOME", savedHome_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    QString path() const { return dir_.path(); }
    QString dataFolder() const { return barwick::settings::DataFolderPath(); }
    QString settingsFile() const { return barwick::settings::SettingsFilePath(); }

    void MakeDataFolder() const { Require(QDir().mkpath(dataFolder()), dataFolder()); }

    // Creates the data folder and the settings file with the given INI text.
    void WriteSettings(const QByteArray& ini) const {
        MakeDataFolder();
        QFile file(settingsFile());
        Require(file.open(QIODevice::WriteOnly) && file.write(ini) == ini.size(), settingsFile());
    }

    QByteArray ReadSettings() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Names the Documents folder in the user's XDG folder list, as a desktop does.
    void SetDocumentsDir(const QByteArray& value) const {
        const QString list = dir_.path() + "/.config/user-dirs.dirs";
        QFile dirs(list);
        Require(QDir(dir_.path()).mkpath(".config") && dirs.open(QIODevice::WriteOnly), list);
        dirs.write("# written by the test\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=" +
                   value + "\n");
    }

  private:
    static void Require(bool done, const QString& path) {
        if (!done) qFatal("private home: cannot set up %s", qPrintable(path));
    }

    const QByteArray savedHome_ = qgetenv("HOME");
    const QByteArray savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir dir_;
};
