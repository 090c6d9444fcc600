#pragma once
// Answers to the print dialog, given as a user gives them: pick a printer from its list (or
// printing to a PDF file, with the file's name) and press Print.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

// Chooses the entry of the dialog's printer list whose text is name, exactly: a user's CUPS
// queue may be called "PDF" too.
inline bool ChoosePrinter(QWidget* dialog, const QString& name) {
    auto* printers = dialog->findChild<QComboBox*>("printers");
    const int index = printers ? printers->findText(name, Qt::MatchExactly) : -1;
    if (index < 0) return false;
    printers->setCurrentIndex(index);
    return true;
}

inline bool ChoosePdfFile(QWidget* dialog, const QString& path) {
    auto* file = dialog->findChild<QLineEdit*>("filename");
    if (!ChoosePrinter(dialog, "Print to File (PDF)") || !file) return false;
    file->setText(path);
    return true;
}

inline void PressPrint(QWidget* dialog) {
    qobject_cast<QDialog*>(dialog)->accept();
}
