#pragma once
// Memory for a large picture. The system may back it with large pages, which it maps and
// clears in a fraction of the time that many small ones take; a picture at 1200 dpi is tens
// of megabytes, and filling it white was much of the time its drawing took.
#include <QImage>

namespace barwick {

// An uninitialised Format_RGB32 picture of the given size, or a null one when there is not
// enough memory.
QImage UninitialisedPicture(QSize size);

}  // namespace barwick
