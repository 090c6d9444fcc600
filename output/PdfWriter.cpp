#include <vector>

#include "output/DeviceWrite.h"
#include "output/VectorText.h"
#include "output/VectorWriters.h"

namespace barwick {

namespace {

// Numbers the objects as they are added and keeps their byte offsets for the cross-reference
// table.
class PdfFile {
  public:
    void Add(const QByteArray& object) {
        offsets_.push_back(bytes_.size());
        bytes_ += QByteArray::number(offsets_.size()) + " 0 obj\n" + object + "\nendobj\n";
    }

    QByteArray Finish(int root) {
        const qsizetype table = bytes_.size();
        const QByteArray count = QByteArray::number(offsets_.size() + 1);
        bytes_ += "xref\n0 " + count + "\n0000000000 65535 f \n";
        for (const qsizetype offset : offsets_)
            bytes_ += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        bytes_ += "trailer\n<< /Size " + count + " /Root " + QByteArray::number(root) +
                  " 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
        return bytes_;
    }

  private:
    // The comment's bytes above 127 mark the file as binary for programs that transfer it.
    QByteArray bytes_ = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<qsizetype> offsets_;
};

}  // namespace

void WritePdf(const VectorPicture& picture, QIODevice& out) {
    const QByteArray height = Decimal(picture.size.height());
    // PDF's y axis points up: the page is turned over once for the whole drawing.
    const QByteArray content = "1 0 0 -1 0 " + height + " cm\n" + PageOperators(picture);
    PdfFile pdf;
    pdf.Add("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.Add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.Add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Decimal(picture.size.width()) + ' ' +
            height + "] /Resources << >> /Contents 4 0 R >>");
    pdf.Add("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
            "endstream");
    WriteAll(out, pdf.Finish(1));
}

}  // namespace barwick
