#pragma once
// Writing a picture file so that a failure never leaves a half-written file under the target
// name: the writer fills a temporary file beside it, which replaces the target only when
// complete.
#include <QImage>
#include <QString>
#include <memory>

#include "output/PictureFormat.h"
#include "output/VectorPicture.h"
#include "settings/SafeFile.h"

namespace barwick {

// Replaces an existing file silently. Throws Error naming the full path in double quotes and
// the system's reason when the file cannot be created or written.
void WritePicture(const QImage& image, PictureFormat format, const QString& target);

// The same for SVG, PDF and EPS (format must be one of them).
void WriteVectorPicture(const VectorPicture& picture, PictureFormat format, const QString& target);

// The same with the file filled but left to the caller to commit, or to drop, which leaves
// the target as it was.
std::unique_ptr<SafeFile> FilledPictureFile(const QImage& image, PictureFormat format,
                                            const QString& target);
std::unique_ptr<SafeFile> FilledVectorPictureFile(const VectorPicture& picture,
                                                  PictureFormat format, const QString& target);

}  // namespace barwick
