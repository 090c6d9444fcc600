#pragma once
// A bar code font's measures, in ems (multiply by the point size for points): taken from the
// installed font, so that whatever it draws is what the sheet makes room for.
#include <QFontMetricsF>
#include <QString>

namespace barwick {

class BarCodeMeasure {
  public:
    explicit BarCodeMeasure(const QString& family);

    // The narrow module. Every font puts one narrow space after each character, so a digit
    // advances 6 + 2N modules and a start letter 5 + 3N (N the wide-to-narrow ratio); three
    // digits less two letters leave 8 modules whatever N is.
    double narrowModule() const;
    double advance(const QString& code) const;
    double inkHeight(const QString& code) const;

  private:
    QFontMetricsF metrics_;
};

}  // namespace barwick
