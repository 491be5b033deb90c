#pragma once

#include <QString>

class QWidget;

namespace veltro {

// What the windows show and ask in modal boxes. The program shows real boxes;
// the window tests answer from a script and record what was shown.
class MessageBoxes {
  public:
    enum class Answer { Yes, No, Cancel };
    virtual ~MessageBoxes() = default;

    virtual void Information(const QString& text) = 0;
    // Something failed and the user has to act (a file not read or written, a transfer that broke off):
    // the warning icon.
    virtual void Warning(const QString& text) = 0;
    // Yes / No, or Yes / No / Cancel with `withCancel`.
    virtual Answer Question(const QString& caption, const QString& text, bool withCancel) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Information(const QString& text) override;
    void Warning(const QString& text) override;
    Answer Question(const QString& caption, const QString& text, bool withCancel) override;

  private:
    QWidget* parent_;
};

}  // namespace veltro
