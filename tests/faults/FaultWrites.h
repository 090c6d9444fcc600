#pragma once
// What fault_writer writes, shared with the tests that judge the outcome.
#include <QString>

namespace barwick::test {

// Long enough that a cut can fall inside, in the middle of and near the end of the file.
inline const QString kNewSettingsValue(6000, u'N');

// Random colours: no writer can squeeze it into a few bytes.
inline constexpr char kFaultPicture[] = "noise";

}  // namespace barwick::test
