#pragma once
// The sections and keys of the settings file, each key with the value a read gives when it is
// missing; the kind of that default (integer, boolean, text) is the key's kind.
#include <variant>

namespace barwick::settings {

inline constexpr char kSettingsSection[] = "Settings";
inline constexpr char kTipOfTheDaySection[] = "TipoftheDay";
inline constexpr char kTipsSection[] = "Tips";

struct Key {
    const char* section;
    const char* name;
    std::variant<int, bool, const char*> defaultValue;
};

namespace key {
inline constexpr Key kCount{kSettingsSection, "Count", 10};
inline constexpr Key kInstDt{kSettingsSection, "InstDt", 1001};  // October 2010
inline constexpr Key kHintsOff{kSettingsSection, "HintsOff", false};
inline constexpr Key kLeft{kSettingsSection, "Left", 0};
inline constexpr Key kTop{kSettingsSection, "Top", 0};
inline constexpr Key kType{kSettingsSection, "Type", "H"};
inline constexpr Key kFontSize{kSettingsSection, "FontSize", "C"};
inline constexpr Key kPointSize{kSettingsSection, "PointSize", "24"};
inline constexpr Key kData{kSettingsSection, "Data", "A1234B"};
inline constexpr Key kLabelSize{kSettingsSection, "LabelSize", 4};
inline constexpr Key kLabelExplain{kSettingsSection, "LabelExplain", true};
inline constexpr Key kTipsEnabled{kTipOfTheDaySection, "Enabled", true};
// The tip window reads these two with defaults of its own.
inline constexpr char kTipPosition[] = "Position";
inline constexpr char kTipMaximum[] = "Maximum";
}  // namespace key

}  // namespace barwick::settings
