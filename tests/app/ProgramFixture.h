#pragma once
// The program's seven windows with recorders for the desktop, in a private HOME, and the
// readers the tests share.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "TestServices.h"
#include "app/ApplicationWindows.h"
#include "settings/SettingsFile.h"
#include "tests/support/PrivateHome.h"

struct Program {
    TestServices seams;
    std::unique_ptr<TForm1> form = CreateApplicationWindows(seams.services());

    // Shows the main window and waits until its start-up sequence has run.
    void Start() const {
        form->show();
        QTRY_VERIFY(form->Started());
    }
    QWidget* focus() const { return form->focusWidget(); }
};

// A data folder whose settings file shows no tip at start-up, holds one for the Tips button,
// and has no "Settings" section yet.
inline constexpr char kQuietTips[] = "[TipoftheDay]\nEnabled=0\n[Tips]\n0=the only tip\n";

inline QString SettingsValue(const PrivateHome& home, const char* section, const char* key) {
    return barwick::settings::SettingsFile(home.settingsFile()).ReadText(section, key, "<missing>");
}

// Each character of the sample view as "family/points".
inline QStringList SampleStyles(const QTextEdit* view) {
    QStringList styles;
    QTextCursor cursor(view->document());
    const int length = view->document()->characterCount() - 1;
    for (int position = 1; position <= length; ++position) {
        cursor.setPosition(position);
        const QTextCharFormat format = cursor.charFormat();
        styles << QString("%1/%2")
                      .arg(format.fontFamilies().toStringList().value(0))
                      .arg(format.fontPointSize());
    }
    return styles;
}

inline QStringList Repeated(const QString& style, int count) {
    QStringList styles;
    for (int i = 0; i < count; ++i) styles << style;
    return styles;
}

// A program started in a private home whose settings file shows no tip, made afresh for
// each test.
struct QuietProgram {
    PrivateHome home;
    Program program;
    TForm1& form = *program.form;

    QuietProgram() {
        home.WriteSettings(kQuietTips);
        program.Start();
    }
    void Make(const QString& data) const {
        form.BarTextInput->setText(data);
        form.BitBtn1->click();
    }
};
