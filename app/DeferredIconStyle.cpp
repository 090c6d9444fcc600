#include "app/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>

namespace barwick {

namespace {

// Stands for one standard icon of a style and asks the style for it at its first use. The
// icon is taken without the option and widget of the request, which would be gone by then:
// standard icons depend on neither. The style lives as long as the application.
class DeferredStandardIcon : public QIconEngine {
  public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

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
    // Asked as views and boxes are laid out. Standard icons come in every common size, so
    // the size asked for is the size drawn; finding that out from the icon theme would mean
    // reading the whole theme at start.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loaded_ ? icon_.actualSize(size, mode, state) : size;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    // Asked by every button as it is laid out: a standard icon is never empty, so there is
    // no need to load it for that.
    bool isNull() override { return false; }
    QString key() const override { return "barwick-deferred-standard"; }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

  private:
    const QIcon& Icon() {
        if (!loaded_) {
            icon_ = style_->standardIcon(which_);
            loaded_ = true;
        }
        return icon_;
    }

    const QStyle* style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

}  // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption*,
                                      const QWidget*) const {
    return QIcon(new DeferredStandardIcon(baseStyle(), icon));
}

}  // namespace barwick
