#pragma once

#include <QDate>
#include <QString>

class QPrinter;
class QWidget;

namespace veltro {

class MessageBoxes;
class ReportPages;
class TfrmChildForm;

// Light report Print Preview: the printed results report of a document window's table (its selection,
// "SUB Items" and detail level), with the header texts and identity of that document, in a print
// preview from which it is printed. Pages are generated with a progress window whose Cancel stops them.
class ReportPreview {
  public:
    ReportPreview(QWidget* parent, MessageBoxes& messages) : parent_(parent), messages_(messages) {}

    // Opens the preview of `document`'s report dated `date`; returns when it closes.
    void Show(TfrmChildForm& document, QDate date);

    // Lays the report out for `printer` and paints its pages on it: the preview's pages, or a print job
    // (a PDF file counts as a printer). A printer that fails is named in a message, and a PDF file it left
    // half-written is removed. False when it failed or was cancelled.
    bool Generate(ReportPages& report, QPrinter& printer);

  private:
    QWidget* parent_;
    MessageBoxes& messages_;
    // The too-long message shows once per command, not at every generation of the preview.
    bool toldTooLong_ = false;
};

}  // namespace veltro
