#pragma once
// Where the program keeps what it stores per user. Every call builds the path afresh.
#include <QString>

namespace barwick::settings {

// The Documents folder followed by "/Barwick/".
QString DataFolderPath();
bool DataFolderPresent(const QString& dataFolderPath);

// "barwick" gives "barwicktips.ini"; a name with an extension has it replaced.
QString SettingsFileName(const QString& programFileName);

// The data folder path followed by the settings file name of the running program.
QString SettingsFilePath();

// (year mod 100) * 100 + month: April 2015 is 1504.
int MonthStamp(int year, int month);

}  // namespace barwick::settings
