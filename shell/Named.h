#pragma once
// Controls carry their window's control name as objectName, so that tests and style sheets
// find them by it.
#include <QObject>

namespace barwick {

template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace barwick
