// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <array>
#include <csetjmp>

#include "encoding/Error.h"
#include "output/PictureWriters.h"

namespace barwick {

namespace {

constexpr int kQuality = 90;

// libjpeg hands back the rows as they lie in memory; on this byte order a Format_RGB32 pixel is
// blue, green, red, unused.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "rows are passed as they lie in memory");

// libjpeg reports a fatal error by calling error_exit, which must not return: jump back to
// Compress with the message.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    std::array<char, JMSG_LENGTH_MAX> message;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorJump*>(info->err);
    info->err->format_message(info, errors->message.data());
    std::longjmp(errors->jump, 1);
}

struct DeviceDestination {
    jpeg_destination_mgr manager;
    QIODevice* out;
    bool writeFailed;
    std::array<JOCTET, 16384> buffer;
};

void StartBuffer(j_compress_ptr info) {
    auto* destination = reinterpret_cast<DeviceDestination*>(info->dest);
    destination->manager.next_output_byte = destination->buffer.data();
    destination->manager.free_in_buffer = destination->buffer.size();
}

// A refused write ends the compression at once, through the same jump as libjpeg's errors.
void WriteBuffer(j_compress_ptr info, size_t size) {
    auto* destination = reinterpret_cast<DeviceDestination*>(info->dest);
    const auto bytes = reinterpret_cast<const char*>(destination->buffer.data());
    if (destination->out->write(bytes, qint64(size)) == qint64(size)) return;
    destination->writeFailed = true;
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

boolean WriteFullBuffer(j_compress_ptr info) {
    auto* destination = reinterpret_cast<DeviceDestination*>(info->dest);
    WriteBuffer(info, destination->buffer.size());
    StartBuffer(info);
    return TRUE;
}

void WriteRest(j_compress_ptr info) {
    auto* destination = reinterpret_cast<DeviceDestination*>(info->dest);
    WriteBuffer(info, destination->buffer.size() - destination->manager.free_in_buffer);
}

// Nothing here may need destroying: a libjpeg error leaves through longjmp.
bool Compress(jpeg_compress_struct& info, ErrorJump& errors, DeviceDestination& destination,
              const QImage& image) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_compress(&info);
    info.dest = &destination.manager;
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

}  // namespace

void WriteJpeg(const QImage& image, QIODevice& out) {
    jpeg_compress_struct info{};
    ErrorJump errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpOnError;
    DeviceDestination destination{};
    destination.manager.init_destination = StartBuffer;
    destination.manager.empty_output_buffer = WriteFullBuffer;
    destination.manager.term_destination = WriteRest;
    destination.out = &out;
    const bool done = Compress(info, errors, destination, image);
    jpeg_destroy_compress(&info);
    if (destination.writeFailed) throw Error(out.errorString());
    if (!done)
        throw Error(QString("The JPEG picture could not be made: %1").arg(errors.message.data()));
}

}  // namespace barwick
