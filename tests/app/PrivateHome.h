#pragma once
// A fresh HOME for one test, so that the Documents folder, the data folder and the settings
// file are the test's own; the previous HOME comes back afterwards.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

    void MakeDataFolder() const { QVERIFY(QDir().mkpath(dataFolder())); }

    // Creates the data folder and the settings file with the given INI text.
    void WriteSettings(const QByteArray& ini) const {
        MakeDataFolder();
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }

    QByteArray ReadSettings() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private:
    const QByteArray savedHome_ = qgetenv("HOME");
    const QByteArray savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir dir_;
};
