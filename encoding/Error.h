#pragma once
// The error type that carries a message meant for the user. Handlers let it escape to the
// general error report, which shows what() as it stands.
#include <QString>
#include <stdexcept>

namespace barwick {

class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

}  // namespace barwick
