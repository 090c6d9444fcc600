#include <malloc.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>

#include "encoding/Codabar.h"
#include "encoding/Error.h"
#include "encoding/FontFamily.h"
#include "output/Export.h"
#include "output/InOrder.h"
#include "output/PictureFormat.h"
#include "settings/ReadFile.h"
#include "settings/SafeFile.h"
#include "tools/BatchProgress.h"
#include "tools/Commands.h"
#include "tools/FontChoice.h"

namespace barwick::cli {

namespace {

// Pictures from the command line are drawn for a standard display, as the tests are.
constexpr double kLogicalDpi = 96;

struct ExportOptions {
    ExportSource font;  // everything but the bar code string
    Resolution resolution;
    PictureFormat batchFormat;
    int workers;  // pictures of a batch drawn at once
};

std::optional<ExportOptions> ParseOptions(const QCommandLineParser& parser) {
    const auto type = ParseFontType(parser.value("type"));
    const auto letter = ParseSizeLetter(parser.value("size"));
    const auto resolution = ResolutionFromDpi(parser.value("dpi").toInt());
    const auto format = FormatFromFileName("." + parser.value("format"));
    bool number = true;
    const int workers = parser.isSet("jobs") ? parser.value("jobs").toInt(&number) : EveryCore();
    if (!type || !letter || !resolution || !format || !number || workers < 1) return std::nullopt;
    const ExportSource font{QString(), parser.value("points"), *letter == SizeLetter::A,
                            BarCodeFontName(*type, *letter)};
    return ExportOptions{font, *resolution, *format, workers};
}

// A picture drawn into its file, which is yet to be committed, or what went wrong.
struct FilledPicture {
    std::shared_ptr<SafeFile> file;
    QString error;
};

// The same drawing and writing as the export window, all but the file's completion.
FilledPicture FillPicture(const ExportOptions& options, const QString& data,
                          const ExportTarget& target) {
    const EncodeResult encoded = EncodeCodabar(data);
    if (!encoded.ok()) return {nullptr, encoded.message};
    ExportSource source = options.font;
    source.barText = *encoded.barCode;
    try {
        return {ExportBarCodeUncommitted(source, options.resolution, kLogicalDpi, target), {}};
    } catch (const Error& e) {
        return {nullptr, e.message()};
    }
}

// Completes the picture's file. Returns the message of what went wrong.
std::optional<QString> Commit(const FilledPicture& picture) {
    if (!picture.file) return picture.error;
    try {
        picture.file->Commit();
    } catch (const Error& e) {
        return e.message();
    }
    return std::nullopt;
}

int ExportOne(const ExportOptions& options, const QString& data, const QString& file) {
    const auto format = FormatFromFileName(file);
    if (!format) {
        PrintError(
            "barwick-cli: the picture file must end in .bmp, .gif, .jpg, .png, .svg, .pdf or .eps");
        return kUsage;
    }
    const auto error = Commit(FillPicture(options, data, {file, *format}));
    if (!error) return kDone;
    PrintError(*error);
    return kRefused;
}

// Slashes are legal Codabar characters but must not lead out of the folder.
QString BatchFileName(int lineNumber, const QString& data, PictureFormat format) {
    return QString("%1-%2%3")
        .arg(lineNumber)
        .arg(QString(data).replace(u'/', u'_'), Extension(format));
}

// A batch's pictures are much alike in size: memory freed after one is kept for the next
// instead of going back to the system and being faulted in again page by page, which cost
// as much as a sixth of each picture. Pictures too large for that are still given back.
void KeepFreedMemoryForTheNextPicture() {
    constexpr int kKeptBytes = 64 << 20;
    constexpr int kLargestKeptBlock = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
}

QStringList ReadLines(const QString& listFile) {
    QStringList lines = QString::fromUtf8(ReadWholeFile(listFile)).split(u'\n');
    if (lines.constLast().isEmpty()) lines.removeLast();  // the last line's newline
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

// One picture per line, drawn on every core; a line that fails is reported and the rest go on.
// Failures are reported in line order whatever the number of workers, and the pictures written
// are listed only when every line succeeded, so that nothing reads as success after a failure.
int ExportBatch(const ExportOptions& options, const QString& listFile, const QString& folder) {
    QStringList lines;
    try {
        lines = ReadLines(listFile);
    } catch (const Error& e) {
        PrintError(e.message());
        return kRefused;
    }
    if (!QDir().mkpath(folder)) {
        PrintError(
            QString("Cannot create folder \"%1\"").arg(QFileInfo(folder).absoluteFilePath()));
        return kRefused;
    }
    KeepFreedMemoryForTheNextPicture();
    const auto pathOf = [&](int i) {
        return QDir(folder).filePath(BatchFileName(i + 1, lines[i], options.batchFormat));
    };
    QStringList written;
    int code = kDone;
    {
        // Nothing is reported as written before the batch ends, so one sync of the folder at
        // its end keeps every picture as safe as a sync after each.
        const FolderSyncsDeferred folderSyncs;
        BatchProgress progress(int(lines.size()));  // gone before the list is printed
        // The workers draw and fill the files; this thread completes them in order, so that
        // the workers need not wait for the disk.
        ForEachInOrder<FilledPicture>(
            int(lines.size()), options.workers,
            [&](int i) {
                return FillPicture(options, lines[i], {pathOf(i), options.batchFormat});
            },
            [&](int i, const FilledPicture& picture) {
                const std::optional<QString> error = Commit(picture);
                if (error) {
                    progress.Message(QString("%1:%2: %3").arg(listFile).arg(i + 1).arg(*error));
                    code = kRefused;
                } else {
                    written.append(pathOf(i));
                }
                progress.LineDone(lines[i]);
            });
    }
    if (code == kDone)
        for (const QString& path : written) std::printf("%s\n", path.toUtf8().constData());
    return code;
}

}  // namespace

int Export(const QStringList& args) {
    QCommandLineParser parser;
    parser.addOptions({{"type", "", "type", "hr"},
                       {"size", "", "letter", "D"},
                       {"points", "", "n", "22"},
                       {"dpi", "", "dpi", "600"},
                       {"format", "", "format", "png"},
                       {"jobs", "", "n"},
                       {"batch", ""}});
    if (!parser.parse(QStringList{"export"} + args) || parser.positionalArguments().size() != 2)
        return kUsage;
    const auto options = ParseOptions(parser);
    if (!options) return kUsage;
    const QStringList positional = parser.positionalArguments();
    const bool batch = parser.isSet("batch");
    const auto format = batch ? options->batchFormat : FormatFromFileName(positional[1]);
    // Vector pictures draw their bars from the pattern table, not from the font.
    if (!format || !IsVector(*format)) WarnIfFontMissing(options->font.family);
    if (batch) return ExportBatch(*options, positional[0], positional[1]);
    // A single picture's format is its extension, and it is one picture.
    if (parser.isSet("format") || parser.isSet("jobs")) return kUsage;
    return ExportOne(*options, positional[0], positional[1]);
}

}  // namespace barwick::cli
