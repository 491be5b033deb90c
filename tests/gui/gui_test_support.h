#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "core/base/printer_info.h"
#include "gui/app/app_context.h"
#include "gui/app/message_boxes.h"

namespace veltro::testing {

// Records every box and answers questions from a script (Yes when the script
// is empty).
class RecordingMessageBoxes final : public MessageBoxes {
  public:
    void Information(const QString& text) override { Shown.append(text); }
    // Warnings are shown too, and noted apart.
    void Warning(const QString& text) override {
        Shown.append(text);
        Warned.append(text);
    }
    Answer Question(const QString& caption, const QString& text, bool withCancel) override;

    QStringList Shown;
    QStringList Warned;
    QStringList Asked;
    std::deque<Answer> Answers;
};

// Answers the open and save-as dialogs with prepared paths (cancel when none
// is left) and records the proposed names.
class RecordingFileDialogs final : public FileDialogs {
  public:
    QString OpenFileName(QWidget*, const QString&, const QString& folder) override { return Next(folder); }
    QString SaveFileName(QWidget*, const QString&, const QString& proposed) override {
        return Next(proposed);
    }
    QString ExportFileName(QWidget*, const QString&, const QString& proposed) override {
        return Next(proposed);
    }

    QStringList Proposed;
    std::deque<QString> Paths;

  private:
    QString Next(const QString& proposed);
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
RecordingFileDialogs& Dialogs(AppContext& app);
// A hand-written fixture file of tests/fixtures.
QString FixturePath(const QString& name);

// The text of `key` in a language file of the staged program folder, decoded.
QString LanguageFileText(const QString& programDir, const QString& fileName, const char* key);
QString StagedProgramDir();
// Saves a picture of a widget into the test output folder and returns its path.
QString SavePicture(class QWidget& widget, const QString& name);

}  // namespace veltro::testing
