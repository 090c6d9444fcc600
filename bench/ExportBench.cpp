// Time and peak memory of the export for a 20-character bar code at 50 points and 1200 dpi:
// the drawing, each of our four writers, and beside them libpng and ImageMagick's GIF path.
//
// Counters: file_KiB is the encoded size; bitmap_MiB the drawn picture's own size;
// own_MiB what the step needed beyond its input; x_bitmap the whole export's peak (drawing and
// writing together, from before the drawing) as a multiple of the bitmap.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <functional>

#include "bench/ByteCounter.h"
#include "bench/PeakMemory.h"
#include "bench/ReferenceEncoders.h"
#include "output/BarCodePicture.h"
#include "output/PictureWriters.h"
#include "output/PngWriter.h"

namespace barwick::bench {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

const ExportSource kSource{"A123456789012345678B", "50", false, "Tarnwick d HR"};

QImage Draw() {
    return DrawBarCode(kSource, Resolution::Dpi1200, 96);
}

double BitmapMiB(const QImage& image) {
    return double(image.sizeInBytes()) / kMiB;
}

// Encodes the picture and returns the encoded size in bytes.
using Encoder = std::function<std::size_t(const QImage&)>;

std::size_t OurWriter(void (*write)(const QImage&, QIODevice&), const QImage& image) {
    ByteCounter sink;
    write(image, sink);
    return std::size_t(sink.count());
}

void BM_Draw(benchmark::State& state) {
    double bitmap = 0, own = 0;
    {
        const PeakMemory peak;
        const QImage image = Draw();
        bitmap = BitmapMiB(image);
        own = double(peak.Rise()) / kMiB;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Draw());
    state.counters["bitmap_MiB"] = bitmap;
    state.counters["own_MiB"] = own;
    state.counters["x_bitmap"] = own / bitmap;
}

// Runs the whole export once for its memory: the drawing, then the encoding.
void MeasureMemory(benchmark::State& state, const Encoder& encode) {
    double bitmap = 0, whole = 0, own = 0, file = 0;
    {
        const PeakMemory fromStart;
        const QImage image = Draw();
        bitmap = BitmapMiB(image);
        const PeakMemory fromPicture;
        file = double(encode(image)) / 1024.0;
        own = double(fromPicture.Rise()) / kMiB;
        whole = double(fromStart.Rise()) / kMiB;
    }
    state.counters["file_KiB"] = file;
    state.counters["bitmap_MiB"] = bitmap;
    state.counters["own_MiB"] = own;
    state.counters["x_bitmap"] = whole / bitmap;
}

// The memory of the whole export, then the time of the encoding alone.
void RunEncoder(benchmark::State& state, const Encoder& encode) {
    MeasureMemory(state, encode);
    const QImage image = Draw();
    for (auto _ : state) benchmark::DoNotOptimize(encode(image));
}

void BM_OurBmp(benchmark::State& state) {
    RunEncoder(state, [](const QImage& image) { return OurWriter(WriteBmp, image); });
}
void BM_OurGif(benchmark::State& state) {
    RunEncoder(state, [](const QImage& image) { return OurWriter(WriteGif, image); });
}
void BM_OurJpeg(benchmark::State& state) {
    RunEncoder(state, [](const QImage& image) { return OurWriter(WriteJpeg, image); });
}
// The argument is the number of threads that compress.
void BM_OurPng(benchmark::State& state) {
    const auto workers = int(state.range(0));
    RunEncoder(state, [workers](const QImage& image) {
        ByteCounter sink;
        WritePng(image, sink, workers);
        return std::size_t(sink.count());
    });
}
void BM_LibpngSameSettings(benchmark::State& state) {
    RunEncoder(state, EncodeWithLibpng);
}

// ImageMagick needs its own copy of the pixels first; that copy is counted in memory but not
// in time.
void BM_ImageMagickGif(benchmark::State& state) {
    MeasureMemory(state, [](const QImage& image) {
        Magick::Image picture = ImportIntoMagick(image);
        return EncodeWithMagickGif(picture);
    });
    const QImage image = Draw();
    for (auto _ : state) {
        state.PauseTiming();
        Magick::Image picture = ImportIntoMagick(image);
        state.ResumeTiming();
        benchmark::DoNotOptimize(EncodeWithMagickGif(picture));
    }
}

BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OurBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OurGif)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OurJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OurPng)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LibpngSameSettings)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImageMagickGif)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace barwick::bench

int main(int argc, char** argv) {
    // The fonts built in this tree, drawn without a display, unless told otherwise.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", BARWICK_FONTCONFIG_FILE);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    Magick::InitializeMagick(*argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
