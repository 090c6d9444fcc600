/*
 * Builds the main window. The constructor creates each control as a named child. Arrange then sets
 * the defaults and lays the controls out, SetHints adds the tool tips, SetTabOrder fixes the
 * keyboard order, and Connect routes each control's signal through Guarded to its TForm1 handler.
 * An event filter on the data field and the point size box passes key presses on, keeps the data
 * selection visible while keepDataSelection_ is set, and restyles the sample when the box loses
 * the focus. Start-up runs once from a zero timer, queued by window activation or by the first
 * showing, whichever comes first. Closing runs FormClose and always accepts.
 */
#include "app/MainWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "shell/ApplicationTitle.h"
#include "shell/Centred.h"
#include "shell/DeferredIcon.h"
#include "shell/ErrorReport.h"
#include "shell/FrameCorner.h"
#include "shell/LeftClick.h"
#include "shell/Named.h"
#include "shell/SingleLine.h"

using barwick::Named;

namespace {

constexpr int kSampleMargin = 32;  // white around the bar code, so that it scans on screen

// A named label in the parent's default font, only made bold.
QLabel* BoldLabel(const QString& text, QWidget* parent, const char* name) {
    auto* label = Named(new QLabel(text, parent), name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// With autoDefault off, the button does not become the default button when it takes the focus.
QPushButton* CommandButton(const QString& caption, const char* icon, QWidget* parent,
                           const char* name) {
    auto* button = Named(new QPushButton(barwick::ArtworkIcon(icon), caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

// Adds the widgets in list order and returns the same layout, so a call can go on, as with
// addStretch below.
template <typename Layout>
Layout* Add(Layout* layout, std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) layout->addWidget(widget);
    return layout;
}

// Returns an unparented layout, which takes its owner when it is added to another layout.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    return Add(new QHBoxLayout, widgets);
}

}  // namespace

// Members are initialised in their header order. Each widget is parented to this window or to its
// group box, so Qt deletes it with the window.
TForm1::TForm1(MainWindowServices services)
    : Heading(BoldLabel("Control the height, width, type, and other options of your bar code", this,
                        "Heading")),
      GroupBox1(Named(new QGroupBox(" Type of font ", this), "GroupBox1")),
      RadioButton1(Named(new QRadioButton("Standard", GroupBox1), "RadioButton1")),
      RadioButton2(Named(new QRadioButton("Human readable", GroupBox1), "RadioButton2")),
      Size(Named(new QGroupBox(" Font size ", this), "Size")),
      SizeA(Named(new QRadioButton("A", Size), "SizeA")),
      SizeB(Named(new QRadioButton("B", Size), "SizeB")),
      SizeC(Named(new QRadioButton("C", Size), "SizeC")),
      SizeD(Named(new QRadioButton("D", Size), "SizeD")),
      SizeE(Named(new QRadioButton("E", Size), "SizeE")),
      SizeF(Named(new QRadioButton("F", Size), "SizeF")),
      GroupBox2(Named(new QGroupBox(" Point size ", this), "GroupBox2")),
      PointSize(Named(new QComboBox(GroupBox2), "PointSize")),
      TipCheckBox(Named(new QCheckBox("Tip of the day?", this), "TipCheckBox")),
      ShowTip(Named(new QToolButton(this), "ShowTip")),
      SpeedButton2(Named(new QToolButton(this), "SpeedButton2")),
      HelpButtonClick(CommandButton("&Help", ":/icons/help.svg", this, "HelpButtonClick")),
      StaticText4(
          BoldLabel("Type in the data you want to encode in Codabar here:", this, "StaticText4")),
      BarTextInput(Named(new QLineEdit(this), "BarTextInput")),
      BitBtn1(CommandButton("&Make", ":/icons/make.svg", this, "BitBtn1")),
      CopyButtonClick(CommandButton("&Copy", ":/icons/copy.svg", this, "CopyButtonClick")),
      PrintLabels(CommandButton("&Labels", ":/icons/labels.svg", this, "PrintLabels")),
      PrintButtonClick(CommandButton("&Sample", ":/icons/sample.svg", this, "PrintButtonClick")),
      BuildGraphic(CommandButton("&Export", ":/icons/export.svg", this, "BuildGraphic")),
      StaticText5(BoldLabel("This is the string to use with Vellary Font's Codabar typeface:", this,
                            "StaticText5")),
      BarTextOut(Named(new QLineEdit(this), "BarTextOut")),
      StaticText6(BoldLabel("This is what your bar code looks like:", this, "StaticText6")),
      BarCodeOut(Named(new QTextEdit(this), "BarCodeOut")),
      StaticText2(Named(new QLabel(kWebAddress, this), "StaticText2")),
      services_(services) {
    setObjectName("Form1");
    setWindowTitle(barwick::kApplicationTitle);
    Arrange();
    SetHints();
    SetTabOrder();
    Connect();
    barwick::CentreOnDesktop(*this);
}

// Defined here, where QPrinter is complete, because printer_ is a unique_ptr to a class the header
// only declares.
TForm1::~TForm1() = default;

void TForm1::Arrange() {
    // The defaults are Human readable, size D and point size index 2, which is "22".
    RadioButton2->setChecked(true);
    SizeD->setChecked(true);
    PointSize->setEditable(true);
    // With NoInsert, a typed size followed by Enter is not added to the list.
    PointSize->setInsertPolicy(QComboBox::NoInsert);
    PointSize->addItems({"18", "20", "22", "24", "26", "28", "30", "34", "38", "42", "46", "50"});
    PointSize->setCurrentIndex(2);
    PointSize->setCompleter(nullptr);  // the box holds exactly what is typed
    barwick::KeepSingleLine(PointSize->lineEdit());
    barwick::KeepSingleLine(BarTextInput);
    TipCheckBox->setChecked(true);
    ShowTip->setText("&Tips");
    ShowTip->setIcon(barwick::ArtworkIcon(":/icons/tips.svg"));
    ShowTip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Both tool buttons keep the focus where it was when clicked, and Tab passes them by; neither
    // is in the SetTabOrder list.
    ShowTip->setFocusPolicy(Qt::NoFocus);
    SpeedButton2->setIcon(barwick::ArtworkIcon(":/icons/about.svg"));
    SpeedButton2->setAutoRaise(true);
    SpeedButton2->setFocusPolicy(Qt::NoFocus);

    // The web address label is styled as a link; its click is caught by OnLeftClick in Connect.
    QFont link = StaticText2->font();
    link.setUnderline(true);
    StaticText2->setFont(link);
    StaticText2->setStyleSheet("color: #1a4fb5;");
    StaticText2->setCursor(Qt::PointingHandCursor);

    // The sample view: white paper with room around the bar code, its selection hidden
    // while it has no focus. A bar code broken over two lines scans as neither half, so a
    // long one scrolls sideways instead.
    BarCodeOut->setAcceptRichText(true);
    BarCodeOut->setLineWrapMode(QTextEdit::NoWrap);
    // Tab leaves the view instead of inserting a tab character.
    BarCodeOut->setTabChangesFocus(true);
    // The same 32-pixel margin goes on every side of the document.
    BarCodeOut->document()->setDocumentMargin(kSampleMargin);
    BarCodeOut->setMinimumSize(560, 150);
    QPalette paper = BarCodeOut->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    paper.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    BarCodeOut->setPalette(paper);

    Add(new QVBoxLayout(GroupBox1), {RadioButton1, RadioButton2});
    auto* sizes = new QGridLayout(Size);
    const std::array<QRadioButton*, 6> letters = {SizeA, SizeB, SizeC, SizeD, SizeE, SizeF};
    // The row is i % 3 and the column is i / 3. For example, E is i = 4, which gives row 1, column
    // 1, beside B.
    for (int i = 0; i < 6; ++i) sizes->addWidget(letters[i], i % 3, i / 3);  // A B C | D E F
    // The stretch holds the point size box at the top of its group.
    Add(new QVBoxLayout(GroupBox2), {PointSize})->addStretch();

    auto* extras = new QVBoxLayout;
    extras->addWidget(TipCheckBox);
    extras->addLayout(Row({ShowTip, SpeedButton2}));
    extras->addWidget(HelpButtonClick);
    // The three groups and the column of extras sit side by side.
    auto* choices = Row({GroupBox1, Size, GroupBox2});
    choices->addLayout(extras);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8);
    // The window is fixed at its layout's size, so the user cannot resize it.
    window->setSizeConstraint(QLayout::SetFixedSize);
    window->addWidget(Heading);
    window->addLayout(choices);
    Add(window, {StaticText4, BarTextInput});
    window->addLayout(Row({BitBtn1, CopyButtonClick, PrintLabels, PrintButtonClick, BuildGraphic}));
    Add(window, {StaticText5, BarTextOut, StaticText6, BarCodeOut, StaticText2});
}

void TForm1::SetHints() {
    GroupBox1->setToolTip("Select the type of Codabar font to use");
    RadioButton1->setToolTip("Plain bar codes");
    RadioButton2->setToolTip("Bar codes and text below");
    Size->setToolTip("Select from one of 6 different aspect ratios");
    SizeA->setToolTip("Widest bars compared to height");
    SizeB->setToolTip("Very wide bars");
    SizeC->setToolTip("fairly wide bars");
    SizeD->setToolTip("Standard size");
    SizeE->setToolTip("Fairly narrow bars");
    SizeF->setToolTip("Narrowest bars compared to height");
    GroupBox2->setToolTip("Point size of the bar code copied to the clipboard");
    TipCheckBox->setToolTip("Show Tip of the Day on start up?");
    ShowTip->setToolTip("Show the next Tip of the Day");
    SpeedButton2->setToolTip("About this program");
    HelpButtonClick->setToolTip("Start the help file");
    BarTextInput->setToolTip("Enter the data that you want to convert into a bar code here");
    BitBtn1->setToolTip("Create a bar code from the data above");
    CopyButtonClick->setToolTip(
        "Copy this data string to the clip board to paste in other programs");
    PrintLabels->setToolTip("Print a sheet of bar code labels");
    PrintButtonClick->setToolTip("Print a sample page of this bar code");
    BuildGraphic->setToolTip("Export your bar code in bmp, gif, or jpg formats");
    BarTextOut->setToolTip("Use this string with our bar code fonts");
    BarCodeOut->setToolTip("This is what your bar code will look like");
    StaticText2->setToolTip("Click to vist the web site");
}

void TForm1::SetTabOrder() {
    // The list order is the Tab order: the data field and its two outputs, then some of the
    // commands, then the choices, with Labels and Export last.
    const std::initializer_list<QWidget*> order = {
        BarTextInput,    BarTextOut,  BarCodeOut,   PrintButtonClick,
        CopyButtonClick, BitBtn1,     RadioButton1, RadioButton2,
        SizeA,           SizeB,       SizeC,        SizeD,
        SizeE,           SizeF,       PointSize,    TipCheckBox,
        HelpButtonClick, PrintLabels, BuildGraphic};
    // The first widget has no predecessor; each later one is chained to follow the one before it.
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
}

void TForm1::Connect() {
    using barwick::Guarded;
    // Turns a member handler into a slot that runs it inside Guarded. What a handler throws, such
    // as PointSizeValue on a size that is not a number, then goes to Guarded rather than out of
    // the slot.
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(BitBtn1, &QPushButton::clicked, this, guarded(&TForm1::BitBtn1Click));
    // All eight radio buttons, for both type and size, share one handler that restyles the sample.
    for (QRadioButton* button :
         {RadioButton1, RadioButton2, SizeA, SizeB, SizeC, SizeD, SizeE, SizeF})
        connect(button, &QRadioButton::clicked, this, guarded(&TForm1::RadioButton1Click));
    // textEdited fires only on typing, not on changes made by the program; activated fires when a
    // list entry is picked. Both go to PointSizeChange.
    connect(PointSize->lineEdit(), &QLineEdit::textEdited, this, guarded(&TForm1::PointSizeChange));
    connect(PointSize, &QComboBox::activated, this, guarded(&TForm1::PointSizeChange));
    // Lets eventFilter see the box losing the focus, and the data field's key presses and focus
    // changes.
    PointSize->installEventFilter(this);
    BarTextInput->installEventFilter(this);
    barwick::OnLeftClick(StaticText2, guarded(&TForm1::StaticText2Click));
    connect(HelpButtonClick, &QPushButton::clicked, this, guarded(&TForm1::HelpButtonClickClick));
    connect(SpeedButton2, &QToolButton::clicked, this, guarded(&TForm1::SpeedButton2Click));
    connect(ShowTip, &QToolButton::clicked, this, guarded(&TForm1::ShowTipClick));
    connect(TipCheckBox, &QCheckBox::clicked, this, guarded(&TForm1::TipCheckBoxClick));
    connect(PrintLabels, &QPushButton::clicked, this, guarded(&TForm1::PrintLabelsClick));
    connect(BuildGraphic, &QPushButton::clicked, this, guarded(&TForm1::BuildGraphicClick));
    connect(PrintButtonClick, &QPushButton::clicked, this, guarded(&TForm1::PrintButtonClickClick));
    connect(CopyButtonClick, &QPushButton::clicked, this, guarded(&TForm1::CopyButtonClickClick));
}

namespace {

// Focus that moves to another control of the window; not to a popup list or another window.
bool LeavesForAnotherControl(const QEvent* event) {
    // Only a focus-out event counts.
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // PopupFocusReason covers the combo box opening its own list; ActiveWindowFocusReason covers a
    // switch to another window.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Each key press goes to BarTextInputKeyDown, then falls through to the default filter, which
    // returns false, so the field still gets the key.
    if (watched == BarTextInput && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        barwick::Guarded(this, [this, key] { BarTextInputKeyDown(key); });
    } else if (watched == BarTextInput && keepDataSelection_ && LeavesForAnotherControl(event)) {
        // A line edit drops its selection when another control takes the focus, but keeps it
        // when the window loses the focus: tell it the latter.
        QFocusEvent windowLeft(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        // The substitute event is sent and the original is swallowed, so the field handles only
        // the window-left form and keeps its selection.
        QCoreApplication::sendEvent(BarTextInput, &windowLeft);
        return true;
    } else if (watched == PointSize && LeavesForAnotherControl(event)) {
        // Leaving the box restyles the sample with whatever size is typed, even one under 18 that
        // PointSizeChange skips; the size is clamped when drawn.
        barwick::Guarded(this, [this] { RadioButton1Click(); });
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // While a corner is waiting for the frame, each activation tries to place it again.
        if (unframedCorner_) PlaceFrame(*unframedCorner_);
        // Every activation queues a start. The zero timer defers it until this event is done, and
        // StartOnce lets only the first one through.
        QTimer::singleShot(0, this, &TForm1::StartOnce);
    }
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Some platforms never activate a window: start-up then follows the first showing.
    if (!started_) QTimer::singleShot(0, this, &TForm1::StartOnce);
}

void TForm1::StartOnce() {
    if (started_) return;
    // started_ is set before FormStart runs. A dialog that FormStart shows runs an event loop in
    // which another queued start can fire, and that start then returns at once.
    started_ = true;
    barwick::Guarded(this, [this] { FormStart(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A failed settings write is reported, and the window closes all the same: keeping it
    // open would leave the user no way to end the program.
    barwick::Guarded(this, [this] { FormClose(); });
    // The close is accepted whatever FormClose did.
    event->accept();
}
