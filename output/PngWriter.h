#pragma once
// The PNG writer with the number of threads that compress its rows chosen; the file is the
// same byte for byte for any number. WritePng without it uses every core.
#include <QIODevice>
#include <QImage>

namespace barwick {

void WritePng(const QImage& image, QIODevice& out, int workers);

}  // namespace barwick
