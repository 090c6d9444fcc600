#pragma once
// A fresh HOME for one test with the data folder and the settings file in it.
#include <QDir>
#include <QFile>
#include <QTest>

#include "settings/DataFolder.h"
#include "tests/support/TemporaryHome.h"

class PrivateHome : public TemporaryHome {
  public:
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
};
