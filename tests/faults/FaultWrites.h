#pragma once
// What fault_writer writes, shared with the tests that judge the outcome.
#include <QString>

#include "output/ExportSource.h"

namespace barwick::test {

// Long enough that a cut can fall inside, in the middle of and near the end of the file.
inline const QString kNewSettingsValue(6000, u'N');

// Random colours: no writer can squeeze it into a few bytes.
inline constexpr char kFaultPicture[] = "noise";

// Every character with its text under it: a vector file of several kilobytes.
inline const ExportSource kFaultBarCode{"A1234-5$6:7/8.9+0B", "22", false, "Tarnwick d HR"};

}  // namespace barwick::test
