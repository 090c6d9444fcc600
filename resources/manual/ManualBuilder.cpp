// Builds the user manual and the help file from one HTML source: the manual as a PDF laid out
// by Qt, and the pages, contents and project of the help file for the CHM compiler. Pictures
// named "barcode:DATA" are drawn in the bar code font, "window:NAME" are pictures of the
// program's own windows; any other picture is a file beside the source.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <cstdio>

#include "dialogs/AboutWindow.h"
#include "dialogs/TipWindow.h"
#include "encoding/FontFamily.h"
#include "output/BarCodePicture.h"
#include "settings/SettingsFile.h"
#include "shell/Maker.h"
#include "shell/Opener.h"
#include "shell/Version.h"

namespace {

// One help page: the text of its second-level heading, and its HTML from that heading up to the
// next.
struct Topic {
    QString heading;
    QString html;
};

// Exits with status 1, which fails the build step; being noreturn lets Window end on it without a
// return.
[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "manual: %s\n", qPrintable(message));
    std::exit(1);
}

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail("cannot read " + path);
    return QString::fromUtf8(file.readAll());
}

void WriteText(const QString& path, const QString& text) {
    QFile file(path);
    // The flush is checked too, so a write that fails while buffered still stops the build.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.flush())
        Fail("cannot write " + path);
}

QImage BarCode(const QString& data, barwick::FontType type) {
    const barwick::ExportSource source{data, "22", false,
                                       barwick::BarCodeFontName(type, barwick::SizeLetter::D)};
    return barwick::DrawBarCode(source, barwick::Resolution::Dpi300, 96);
}

// The About window takes an Opener; nothing is clicked while it is grabbed, so this one does
// nothing.
struct NoOpener final : barwick::Opener {
    void Open(const QString&, const QString&) override {}
};

// The windows as a user first meets them: the first installed tip, the About window.
QImage Window(const QString& name, const QString& tipsFile) {
    // These are the parents the windows take; both go with the function after the grab.
    QWidget main;
    QWidget dataField;
    if (name == "tip") {
        const barwick::settings::SettingsFile tips(tipsFile);
        TTip tip(&main);
        // The count is the highest tip index plus one, so a maximum of 24 reads "Tip 1 of 25"; the
        // text shown is tip "0".
        tip.TipLabel->setText(QString("Tip 1 of %1")
                                  .arg(tips.ReadInteger(barwick::settings::kTipOfTheDaySection,
                                                        barwick::settings::key::kTipMaximum, 0) +
                                       1));
        tip.Memo1->setPlainText(tips.ReadText(barwick::settings::kTipsSection, "0", {}));
        // grab paints the widget into a pixmap without showing it.
        return tip.grab().toImage();
    }
    if (name == "about") {
        NoOpener opener;
        TForm2 about(&main, &dataField, opener);
        about.CurVersion->setText(QString("V") + barwick::kVersionText);
        about.StaticText8->setText(barwick::kMakerCopyright);
        return about.grab().toImage();
    }
    Fail("no window called " + name);
}

QImage Picture(const QString& source, const QDir& sourceFolder, const QString& tipsFile) {
    // The prefixes are cut off by their lengths, 8, 11 and 7. "barcode-hr:" does not start with
    // "barcode:", so the order of the tests does not matter.
    if (source.startsWith("barcode:")) return BarCode(source.mid(8), barwick::FontType::Standard);
    if (source.startsWith("barcode-hr:"))
        return BarCode(source.mid(11), barwick::FontType::HumanReadable);
    if (source.startsWith("window:")) return Window(source.mid(7), tipsFile);
    QImage image(sourceFolder.filePath(source));
    if (image.isNull()) Fail("cannot read the picture " + source);
    return image;
}

QStringList PictureSources(const QString& html) {
    // Only a double-quoted src written right after "<img " is found; each source is kept once, in
    // order of first use.
    static const QRegularExpression img(R"re(<img src="([^"]+)")re");
    QStringList sources;
    for (const auto& match : img.globalMatch(html)) {
        if (!sources.contains(match.captured(1))) sources << match.captured(1);
    }
    return sources;
}

QString Between(const QString& text, const QString& open, const QString& close) {
    // The close tag is searched for from the open tag on, so the first pair is taken. A missing
    // open tag makes start -1, which fails the check.
    const qsizetype start = text.indexOf(open);
    const qsizetype end = text.indexOf(close, start);
    if (start < 0 || end < 0) Fail("the source has no " + open + "..." + close);
    return text.mid(start + open.size(), end - start - open.size());
}

QString Title(const QString& html) {
    return Between(html, "<title>", "</title>");
}

void WritePdf(const QString& html, const QMap<QString, QImage>& pictures, const QString& path) {
    QTextDocument document;
    // Each picture is registered under its exact src string before the HTML is set, so the
    // document uses it instead of loading a file.
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        document.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    document.setHtml(html);
    QPdfWriter writer(path);
    writer.setTitle(Title(html));
    writer.setCreator(barwick::kMakerName);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // A4 with 20 mm margins all round; print lays the document out in pages.
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    document.print(&writer);
}

// The introduction before the first second-level heading, then one topic per heading.
std::pair<QString, std::vector<Topic>> SplitTopics(const QString& html) {
    const QString body = Between(html, "<body>", "</body>");
    // split drops each "<h2>" it cuts at, so each topic's HTML gets it back below.
    QStringList parts = body.split("<h2>");
    const QString introduction = parts.takeFirst();
    std::vector<Topic> topics;
    for (const QString& part : parts) {
        const QString heading = part.left(part.indexOf("</h2>"));
        topics.push_back({heading, "<h2>" + part});
    }
    return {introduction, topics};
}

QString Page(const QString& title, const QString& body) {
    return "<html>\n<head><title>" + title + "</title></head>\n<body>\n" + body +
           "\n</body>\n</html>\n";
}

// Topics are numbered from 1: index 0 is topic1.html.
QString TopicFile(std::size_t index) {
    return QString("topic%1.html").arg(index + 1);
}

QString ContentsEntry(const QString& name, const QString& file) {
    return "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"" + name +
           "\"><param name=\"Local\" value=\"" + file + "\"></OBJECT>\n";
}

// The pages of the help file with their pictures as files, the contents and the project.
void WriteHelpSources(const QString& html, const QMap<QString, QImage>& pictures,
                      const QDir& folder) {
    QString pictureFiles;
    QMap<QString, QString> fileOf;
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        // Files are numbered in key order, since QMap is sorted; the first key gets picture1.png
        // because fileOf is still empty.
        const QString file = QString("picture%1.png").arg(fileOf.size() + 1);
        if (!it.value().save(folder.filePath(file))) Fail("cannot write " + file);
        fileOf[it.key()] = file;
        pictureFiles += file + "\n";
    }
    // Rewrites src="key" to the picture's file, in the exact form PictureSources matched.
    auto withFiles = [&](QString text) {
        for (auto it = fileOf.cbegin(); it != fileOf.cend(); ++it)
            text.replace("src=\"" + it.key() + "\"", "src=\"" + it.value() + "\"");
        return text;
    };

    const auto [introduction, topics] = SplitTopics(html);
    QString list = "<ul>\n";
    const QString title = Title(html);
    // The contents are the index entry with the topics nested in a list below it, which the two
    // closing </UL> end.
    QString contents = ContentsEntry(title, "index.html") + "<UL>\n";
    QString pageFiles = "index.html\n";
    for (std::size_t i = 0; i < topics.size(); ++i) {
        WriteText(folder.filePath(TopicFile(i)),
                  Page(topics[i].heading, withFiles(topics[i].html)));
        list += "<li><a href=\"" + TopicFile(i) + "\">" + topics[i].heading + "</a></li>\n";
        contents += ContentsEntry(topics[i].heading, TopicFile(i));
        pageFiles += TopicFile(i) + "\n";
    }
    WriteText(folder.filePath("index.html"), Page(title, withFiles(introduction) + list + "</ul>"));
    WriteText(
        folder.filePath("barwick.hhc"),
        "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML><HEAD></HEAD><BODY>\n<UL>\n" +
            contents + "</UL>\n</UL>\n</BODY></HTML>\n");
    // The [FILES] section lists every page and picture written above, for the compiler to include.
    WriteText(folder.filePath("barwick.hhp"),
              QString("[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=barwick.chm\n"
                      "Contents file=barwick.hhc\nDefault topic=index.html\n"
                      "Display compile progress=No\nLanguage=0x409 English (United States)\n"
                      "Title=") +
                  title + "\n\n[FILES]\n" + pageFiles + pictureFiles);
}

}  // namespace

int main(int argc, char* argv[]) {
    // QApplication takes its own options out of argc, so the count is checked after it; the window
    // pictures also need it for their widgets.
    QApplication application(argc, argv);
    if (argc != 5) Fail("usage: barwick_manual SOURCE.html TIPS.ini MANUAL.pdf HELP-FOLDER");
    const QFileInfo source(QString::fromLocal8Bit(argv[1]));
    const QString tipsFile = QString::fromLocal8Bit(argv[2]);
    // The source leaves the version to the build.
    const QString html = ReadText(source.filePath()).replace("@VERSION@", barwick::kVersionText);
    QMap<QString, QImage> pictures;
    // Each picture is made once and shared by the PDF and the help pages.
    for (const QString& picture : PictureSources(html))
        pictures[picture] = Picture(picture, source.dir(), tipsFile);

    WritePdf(html, pictures, QString::fromLocal8Bit(argv[3]));
    const QDir helpFolder(QString::fromLocal8Bit(argv[4]));
    // mkpath(".") makes the folder and any missing parents.
    if (!helpFolder.mkpath(".")) Fail("cannot make " + helpFolder.path());
    WriteHelpSources(html, pictures, helpFolder);
    return 0;
}
