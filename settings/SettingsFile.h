#pragma once
// The settings file: typed reads and writes over the INI module, with the program's value
// encodings. Nothing is cached: every call opens, works on and closes the file.
#include <QString>
#include <variant>

#include "settings/SettingsKeys.h"

namespace barwick::settings {

// A value as a key of its kind holds it.
using Value = std::variant<int, bool, QString>;

// What a read of the key gives when the key is missing.
Value DefaultOf(const Key& key);

class SettingsFile {
  public:
    explicit SettingsFile(QString path);
    // The running program's settings file (SettingsFilePath(), built now).
    static SettingsFile Current();

    const QString& path() const { return path_; }

    // True when the section holds at least one key.
    bool SectionPresent(const QString& section) const;

    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool ReadBoolean(const QString& section, const QString& key, bool defaultValue) const;
    QString ReadText(const QString& section, const QString& key, const QString& defaultValue) const;

    // Each write is on disk before it returns; a failure throws
    // barwick::Error("Unable to write to <path>") and leaves the file as it was.
    void WriteInteger(const QString& section, const QString& key, int value) const;
    void WriteBoolean(const QString& section, const QString& key, bool value) const;
    void WriteText(const QString& section, const QString& key, const QString& value) const;

    // The same for a key of the table, by its kind and with its default.
    Value Read(const Key& key) const;
    void Write(const Key& key, const Value& value) const;

  private:
    QString path_;
};

}  // namespace barwick::settings
