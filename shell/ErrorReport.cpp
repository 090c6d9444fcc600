/*
 * Turns messages and escaping exceptions into a modal critical box captioned with the application
 * title. ShowErrorReport builds the box on the stack and blocks in exec until it is dismissed, and
 * Guarded calls it from its catch blocks.
 */
#include "shell/ErrorReport.h"

#include <QMessageBox>
#include <exception>

#include "encoding/Error.h"
#include "shell/ApplicationTitle.h"

namespace barwick {

QString ReportText(const QString& message) {
    // The test compares character codes: "Disk full" becomes "Disk full.", while "Failed!" stays
    // as it is because '!' sorts before '.'.
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void ShowErrorReport(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, ReportText(message), QMessageBox::Ok,
                    parent);
    box.setObjectName("ErrorReport");
    box.exec();
}

bool Guarded(QWidget* parent, const std::function<void()>& body) {
    // Error is caught first so that its own message is shown. Other std::exception types fall back
    // to what(), and anything not derived from std::exception is not caught here.
    try {
        body();
        return true;
    } catch (const Error& e) {
        ShowErrorReport(parent, e.message());
    } catch (const std::exception& e) {
        // what() gives a narrow string, taken here in the local 8-bit encoding.
        ShowErrorReport(parent, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

}  // namespace barwick
