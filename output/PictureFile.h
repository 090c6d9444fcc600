#pragma once
// Writing a picture file so that a failure never leaves a half-written file under the target
// name: the writer fills a temporary file beside it, which replaces the target only when
// complete.
#include <QImage>
#include <QString>

#include "output/PictureFormat.h"
#include "output/VectorPicture.h"

namespace barwick {

// Replaces an existing file silently. Throws Error naming the full path in double quotes and
// the system's reason when the file cannot be created or written.
void WritePicture(const QImage& image, PictureFormat format, const QString& target);

// The same for SVG, PDF and EPS (format must be one of them).
void WriteVectorPicture(const VectorPicture& picture, PictureFormat format, const QString& target);

}  // namespace barwick
