#pragma once
// The name ImageMagick's identify gives each picture format the program writes.
#include <QString>
#include <map>

#include "output/PictureFormat.h"

namespace barwick::test {

inline QString ImageMagickName(PictureFormat format) {
    static const std::map<PictureFormat, QString> names{{PictureFormat::Bmp, "BMP3"},
                                                        {PictureFormat::Gif, "GIF"},
                                                        {PictureFormat::Jpg, "JPEG"},
                                                        {PictureFormat::Png, "PNG"}};
    return names.at(format);
}

}  // namespace barwick::test
