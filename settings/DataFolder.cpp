/*
 * Builds the per-user data folder path under Documents, the settings file path inside it from the
 * running program's file name, and a two-digit-year month stamp.
 */
#include "settings/DataFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace barwick::settings {

QString DataFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/Barwick/");
}

bool DataFolderPresent(const QString& dataFolderPath) {
    return QFileInfo(dataFolderPath).isDir();
}

QString SettingsFileName(const QString& programFileName) {
    // Keeps only what follows the last slash, and the whole name when there is none, since
    // lastIndexOf then gives -1: "/opt/barwick.bin" gives "barwick.bin", then "barwick", then
    // "barwicktips.ini".
    QString name = programFileName.mid(programFileName.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot counts as the extension too, so ".rc" is cut to an empty name and gives
    // "tips.ini".
    if (dot >= 0) name.truncate(dot);
    return name + QStringLiteral("tips.ini");
}

QString SettingsFilePath() {
    return DataFolderPath() + SettingsFileName(QCoreApplication::applicationFilePath());
}

int MonthStamp(int year, int month) {
    return (year % 100) * 100 + month;
}

}  // namespace barwick::settings
