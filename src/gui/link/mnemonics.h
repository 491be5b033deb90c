#pragma once

#include <QSet>
#include <QString>

namespace veltro {

// Keyboard mnemonics for the captions of one window. The language texts carry no "&", so each caption
// gets its first letter that no earlier caption of the window uses; a "&" of the text itself is shown as
// it is.
class Mnemonics {
  public:
    QString operator()(const QString& caption);

  private:
    QSet<QChar> used_;
};

}  // namespace veltro
