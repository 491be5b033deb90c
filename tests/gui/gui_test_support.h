#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "core/app/printer_info.h"
#include "gui/app/app_context.h"
#include "gui/app/message_boxes.h"

namespace veltro::testing {

// Records every box and answers questions from a script (Yes when the script
// is empty).
class RecordingMessageBoxes final : public MessageBoxes {
public:
    void Information(const QString& text) override { Shown.append(text); }
    Answer Question(const QString& caption, const QString& text, bool withCancel) override;

    QStringList Shown;
    QStringList Asked;
    std::deque<Answer> Answers;
};

class FakePrinterInfo final : public PrinterInfo {
public:
    explicit FakePrinterInfo(bool hasPrinter) : hasPrinter_(hasPrinter) {}
    bool HasPrinter() const override { return hasPrinter_; }

private:
    bool hasPrinter_;
};

// A context on the staged program folder (or `programDir`) with settings in
// memory, a printer, recorded message boxes and no wait window.
std::unique_ptr<AppContext> MakeTestContext(const QString& programDir = {});
RecordingMessageBoxes& Messages(AppContext& app);

// The text of `key` in a language file of the staged program folder, decoded.
QString LanguageFileText(const QString& programDir, const QString& fileName, const char* key);
QString StagedProgramDir();
// Saves a picture of a widget into the test output folder and returns its path.
QString SavePicture(class QWidget& widget, const QString& name);

}  // namespace veltro::testing
