#pragma once
// The general error report. Qt must not see an exception leave a slot, so every handler
// body runs inside Guarded(): an escaping error is shown in a modal stop box captioned with
// the application title, and the program carries on.
#include <QString>
#include <functional>

class QWidget;

namespace barwick {

// The message as the report shows it: a full stop is appended when the last character
// sorts after ".".
QString ReportText(const QString& message);

void ShowErrorReport(QWidget* parent, const QString& message);

// Runs body; an exception that escapes it is reported. Returns false when one did.
bool Guarded(QWidget* parent, const std::function<void()>& body);

}  // namespace barwick
