#pragma once
// Answers the modal windows a test opens, so that no exec() blocks the test: each one that
// shows is recorded and then closed by the given action (by default its close box).
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

struct SeenModal {
    QString objectName;
    QString title;
    QString text;  // a message box's text
    QPoint position;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class ModalAnswerer {
  public:
    using Action = std::function<void(QWidget*)>;

    static void CloseBox(QWidget* modal) { modal->close(); }

    explicit ModalAnswerer(Action action = CloseBox) : action_(std::move(action)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Answer(); });
        poll_.start(5);
    }

    const std::vector<SeenModal>& seen() const { return seen_; }
    std::vector<QString> names() const {
        std::vector<QString> result;
        for (const SeenModal& modal : seen_) result.push_back(modal.objectName);
        return result;
    }

  private:
    void Answer() {
        if (answering_ && !answering_->isVisible()) answering_ = nullptr;  // closed: may reopen
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == answering_) return;
        answering_ = modal;
        SeenModal record{modal->objectName(), modal->windowTitle(), {}, modal->pos()};
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            record.text = box->text();
            record.icon = box->icon();
        }
        seen_.push_back(record);
        action_(modal);
    }

    Action action_;
    QTimer poll_;
    QPointer<QWidget> answering_;
    std::vector<SeenModal> seen_;
};
