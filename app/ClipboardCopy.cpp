// The Copy command: the whole sample view goes to the clipboard as RTF and plain text.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextEdit>

#include "app/ClipboardWarningBox.h"
#include "app/MainWindow.h"
#include "app/rtf/ClipboardData.h"

void TForm1::CopyButtonClickClick() {
    if (!BarCodeMadeOrReport("Error: Nothing to copy to clip board, click \"Make\" first")) return;
    // However the box is closed, the copy goes ahead.
    if (!otherWindows().warningBox->NoWarningBox->isChecked()) otherWindows().warningBox->exec();
    CopySampleToClipboard();
    BarTextInput->setFocus();
}

void TForm1::CopySampleToClipboard() {
    QTextCursor all(BarCodeOut->document());
    all.select(QTextCursor::Document);
    BarCodeOut->setTextCursor(all);
    QGuiApplication::clipboard()->setMimeData(barwick::rtf::ClipboardData(all).release());
}
