#include "shell/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <optional>
#include <utility>

namespace barwick {

namespace {

// Stands for an icon and makes it at its first use; copies share nothing, and each makes its
// own when used.
class DeferredIconEngine : public QIconEngine {
  public:
    DeferredIconEngine(std::function<QIcon()> make, DeferredSize size)
        : make_(std::move(make)), size_(size) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    // Asked as views and boxes are laid out.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (!icon_ && size_ == DeferredSize::AsAsked) return size;
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    // Asked by every button as it is laid out: the icons deferred are never empty, so there
    // is no need to make them for that.
    bool isNull() override { return false; }
    QString key() const override { return "barwick-deferred"; }
    QIconEngine* clone() const override { return new DeferredIconEngine(make_, size_); }

  private:
    const QIcon& Icon() {
        if (!icon_) icon_ = make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    DeferredSize size_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make, DeferredSize size) {
    return QIcon(new DeferredIconEngine(std::move(make), size));
}

QIcon ArtworkIcon(const QString& file) {
    return DeferredIcon([file] { return QIcon(file); });
}

}  // namespace barwick
