#pragma once
// What a dialog needs to hand a web page or document to the desktop and to give the focus back
// to the main window's data field.
class QWidget;

namespace barwick {
class Opener;
}

struct DesktopLink {
    QWidget* const dataField;
    barwick::Opener& opener;
};
