/*
 * Allocates memory for large pictures itself, aligned and rounded up to 2 MiB pages, and hands it
 * to a QImage that frees it through Release when the last copy goes.
 */
#include "output/PictureMemory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace barwick {

namespace {

constexpr qsizetype kLargePage = qsizetype{2} << 20;

void Release(void* memory) {
    std::free(memory);
}

}  // namespace

QImage UninitialisedPicture(QSize size) {
    const qsizetype bytesPerLine = qsizetype{4} * size.width();
    const qsizetype bytes = bytesPerLine * size.height();
    // Pictures smaller than one large page use QImage's own allocation.
    if (bytes < kLargePage) return QImage(size, QImage::Format_RGB32);
    // aligned_alloc needs a whole number of alignments: 5 MiB rounds up to 6 MiB.
    const qsizetype rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* const memory = std::aligned_alloc(kLargePage, std::size_t(rounded));
    if (!memory) return {};
    madvise(memory, std::size_t(rounded), MADV_HUGEPAGE);  // a wish; it may be refused
    return QImage(static_cast<uchar*>(memory), size.width(), size.height(), bytesPerLine,
                  QImage::Format_RGB32, Release, memory);
}

}  // namespace barwick
