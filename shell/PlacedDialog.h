#pragma once
// A dialog window that places itself next to the main window each time it becomes active.
// Where the platform never activates a window, its showing counts as the activation.
#include <QDialog>
#include <QPoint>

class PlacedDialog : public QDialog {
    Q_OBJECT
  public:
    PlacedDialog(QWidget* mainWindow, QPoint offsetFromMainWindow);

  protected:
    QWidget* mainWindow() const { return mainWindow_; }
    // Runs while the window is on screen, after each activation. Places the window.
    virtual void FormActivate();
    // Escape leaves the window open instead of cancelling it.
    void IgnoreEscape() { ignoreEscape_ = true; }

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Place();
    void ActivateLater();

    QWidget* const mainWindow_;
    const QPoint offset_;
    bool ignoreEscape_ = false;
};
