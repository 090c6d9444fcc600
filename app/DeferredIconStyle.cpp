#include "app/DeferredIconStyle.h"

#include "shell/DeferredIcon.h"

namespace barwick {

// The icon is taken without the option and widget of the request, which would be gone by
// then: standard icons depend on neither. They come in every common size, so the size asked
// for is the size drawn; finding that out from the icon theme would mean reading the whole
// theme at start. The style lives as long as the application.
QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption*,
                                      const QWidget*) const {
    const QStyle* const style = baseStyle();
    return DeferredIcon([style, icon] { return style->standardIcon(icon); }, DeferredSize::AsAsked);
}

}  // namespace barwick
