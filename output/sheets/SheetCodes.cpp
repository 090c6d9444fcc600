/*
 * Turns a sheet request into its final codes. SheetCodes first checks skip and count, then
 * UncheckedCodes makes the codes from the chosen source, and each code then gets its check
 * character. An unset count means the rest of the first sheet for the same code or a sequence, but
 * every code of the file for a list.
 */
#include "output/sheets/SheetCodes.h"

#include "encoding/Codabar.h"
#include "encoding/Error.h"
#include "output/sheets/CodeList.h"
#include "output/sheets/CodeSequence.h"

namespace barwick {

namespace {

QStringList UncheckedCodes(const SheetCodesRequest& request, int restOfSheet) {
    const int count = request.count.value_or(restOfSheet);
    switch (request.source) {
        case CodeSource::Same: {
            const EncodeResult encoded = EncodeCodabar(request.data);
            if (!encoded.ok()) throw Error(encoded.message);
            return QStringList(count, *encoded.barCode);
        }
        case CodeSource::Sequence:
            return SequenceCodes(request.data, request.step, count);
        case CodeSource::List:
            break;
    }
    // The whole list is read before it is cut, so a bad line anywhere in the file throws, even one
    // past the count.
    const QStringList list = ReadCodeListFile(request.data);
    if (!request.count) return list;
    if (list.size() < *request.count)
        throw Error(QString("Error: the list %1 holds %2 codes, fewer than the %3 asked for")
                        .arg(request.data)
                        .arg(list.size())
                        .arg(*request.count));
    return list.first(*request.count);
}

}  // namespace

QStringList SheetCodes(const SheetCodesRequest& request, int labelsPerSheet) {
    if (request.skip < 0 || request.skip >= labelsPerSheet)
        throw Error(QString("Error: a sheet of %1 labels can skip 0 to %2 of them")
                        .arg(labelsPerSheet)
                        .arg(labelsPerSheet - 1));
    if (request.count && (*request.count < 1 || *request.count > kMostLabels))
        throw Error(QString("Error: the number of labels must be 1 to %1").arg(kMostLabels));
    // With 30 labels a sheet and skip 4, an unset count gives 26 codes.
    QStringList codes = UncheckedCodes(request, labelsPerSheet - request.skip);
    for (QString& code : codes) code = WithCheckCharacter(code, request.check);
    return codes;
}

}  // namespace barwick
