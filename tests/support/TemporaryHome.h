#pragma once
// A fresh HOME for one test, so that Documents, Pictures and the data folder are the test's
// own; the previous HOME and XDG_CONFIG_HOME come back afterwards.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TemporaryHome {
  public:
    TemporaryHome() {
        qputenv("HOME", dir_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir_.path() + "/.config").toLocal8Bit());
    }
    ~TemporaryHome() {
        qputenv("HOME", savedHome_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString path() const { return dir_.path(); }

  private:
    const QByteArray savedHome_ = qgetenv("HOME");
    const QByteArray savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir dir_;
};
