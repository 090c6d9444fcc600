#pragma once
// The application's style with its standard icons loaded when first drawn rather than when
// asked for. Qt's own file dialog asks for a dozen of them as it is built, each read from
// several picture files and looked up in the icon theme, which took much of the program's
// start; the export window's save dialog is built at start and often never shown.
#include <QProxyStyle>

namespace barwick {

class DeferredIconStyle : public QProxyStyle {
  public:
    // Wraps the application's default style.
    DeferredIconStyle() = default;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace barwick
