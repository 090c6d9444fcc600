// barwick-cli sheet: whole label sheets of the same code, a sequence or a list, as a PDF file
// or as the stock's template filled in.
#include <QCommandLineParser>
#include <optional>

#include "encoding/Error.h"
#include "encoding/WholeNumber.h"
#include "output/sheets/SheetCodes.h"
#include "output/sheets/SheetLayout.h"
#include "output/sheets/SheetPages.h"
#include "output/sheets/SheetRtf.h"
#include "settings/DataFolder.h"
#include "tools/Commands.h"
#include "tools/FontChoice.h"

namespace barwick::cli {

namespace {

// Everything a sheet needs once its options are checked. font.points stays 0 here and is set in
// MakeSheet, so that a bad point size is reported as a refusal rather than as a usage error.
struct SheetCall {
    const LabelStock* stock;
    SheetCodesRequest codes;
    SheetFont font;
    QString target;
    bool rtf;
};

// An option's whole number, or nothing when it is not one or below the least allowed.
std::optional<int> NumberOption(const QCommandLineParser& parser, const QString& name, int least) {
    bool number = false;
    const int value = parser.value(name).toInt(&number);
    // An empty value fails toInt too, so an option given with no number also yields nothing.
    if (!number || value < least) return std::nullopt;
    return value;
}

// Which of --same, --from and --list is given, with its value; exactly one must be.
std::optional<std::pair<CodeSource, QString>> SourceOption(const QCommandLineParser& parser) {
    const std::pair<const char*, CodeSource> sources[] = {
        {"same", CodeSource::Same}, {"from", CodeSource::Sequence}, {"list", CodeSource::List}};
    std::optional<std::pair<CodeSource, QString>> found;
    for (const auto& [name, source] : sources) {
        if (!parser.isSet(name)) continue;
        // A second source makes the whole choice fail, so giving both --same and --from is a usage
        // error rather than a pick of the first.
        if (found) return std::nullopt;
        found = {source, parser.value(name)};
    }
    // Empty when none of the three is set, which ParseCall also rejects.
    return found;
}

std::optional<SheetCall> ParseCall(const QCommandLineParser& parser) {
    const LabelStock* stock = FindLabelStock(parser.value("stock"));
    const auto type = ParseFontType(parser.value("type"));
    const auto letter = ParseSizeLetter(parser.value("size"));
    const auto check = CheckKindNamed(parser.value("check"));
    const auto skip = NumberOption(parser, "skip", 0);
    const auto step = NumberOption(parser, "step", 1);
    // When --count is absent this holds 0, only so that the test below passes. When --count is
    // given, it must be at least 1.
    const auto count = parser.isSet("count") ? NumberOption(parser, "count", 1) : 0;
    const auto source = SourceOption(parser);
    const QString target = parser.positionalArguments().value(0);
    // The target's extension picks the output: .rtf fills in the stock's template, .pdf draws the
    // sheet, and any other ending is a usage error.
    const bool rtf = target.endsWith(".rtf", Qt::CaseInsensitive);
    if (!stock || !type || !letter || !check || !skip || !step || !count || !source ||
        (!rtf && !target.endsWith(".pdf", Qt::CaseInsensitive)))
        return std::nullopt;
    // count starts empty, meaning the rest of the sheet, and is set only for a real --count, never
    // to the 0 placeholder above.
    SheetCodesRequest codes{source->first, source->second, *step, std::nullopt, *skip, *check};
    if (parser.isSet("count")) codes.count = *count;
    return SheetCall{stock, codes, {BarCodeFontName(*type, *letter), 0}, target, rtf};
}

int MakeSheet(SheetCall call, const QString& points) {
    try {
        // Points are parsed inside the try, so an Error raised here or by any later step becomes
        // kRefused with its message.
        call.font.points = StrToInt(points);
        const QStringList codes = SheetCodes(call.codes, call.stock->labelsPerSheet());
        const SheetLayout layout = LayOutSheet(*call.stock, call.codes.skip, codes, call.font);
        // A layout note is printed as a warning, but the file is still written.
        if (!layout.note.isEmpty()) PrintError("barwick-cli: " + layout.note);
        if (call.rtf)
            WriteSheetRtf(settings::DataFolderPath(), call.target, layout);
        else
            WriteSheetPdf(call.target, layout);
    } catch (const Error& e) {
        PrintError(e.message());
        return kRefused;
    }
    return kDone;
}

}  // namespace

// Returns kUsage for bad or missing options, kRefused when making or writing the sheet fails, and
// otherwise kDone.
int Sheet(const QStringList& args) {
    QCommandLineParser parser;
    parser.addOptions({{"stock", "", "stock"},
                       {"type", "", "type", "hr"},
                       {"size", "", "letter", "D"},
                       {"points", "", "n", "22"},
                       {"check", "", "kind", "none"},
                       {"skip", "", "n", "0"},
                       {"count", "", "n"},
                       {"step", "", "n", "1"},
                       {"same", "", "data"},
                       {"from", "", "data"},
                       {"list", "", "file"}});
    // parse treats its first entry as the program name, hence the leading "sheet". Exactly one
    // positional argument, the output file, is allowed.
    if (!parser.parse(QStringList{"sheet"} + args) || parser.positionalArguments().size() != 1)
        return kUsage;
    const std::optional<SheetCall> call = ParseCall(parser);
    if (!call) return kUsage;
    // Making the sheet goes ahead whatever this finds.
    WarnIfFontMissing(call->font.family);
    return MakeSheet(*call, parser.value("points"));
}

}  // namespace barwick::cli
