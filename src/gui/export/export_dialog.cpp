/*
 * Builds the modal export options dialog with one radio group for the field delimiter and one for
 * the line end, and turns the checked buttons into an ExportFormat. AskFormat runs the dialog and
 * reads the choice only when OK was pressed. The widgets live on between runs, so each run starts
 * from the previous choice.
 */
#include "gui/export/export_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/texts.h"

namespace veltro {
namespace {

// A radio group's caption stands between blanks.
QString GroupCaption(const char* key) {
    return " " + Tr(key) + " ";
}

// The group needs its layout set before any item is added, since the button goes straight into
// that layout.
QRadioButton* AddItem(QGroupBox* group, const char* name, const QString& text) {
    auto* item = new QRadioButton(text, group);
    item->setObjectName(name);
    group->layout()->addWidget(item);
    return item;
}

}  // namespace

TfrmExport::TfrmExport(QWidget* parent) : QDialog(parent) {
    setObjectName("frmExport");
    setWindowTitle(Tr("frmExport_25"));
    setModal(true);

    rgDelimiter = new QGroupBox(GroupCaption("rgDelim_15"), this);
    rgDelimiter->setObjectName("rgDelimiter");
    rgDelimiter->setLayout(new QVBoxLayout);
    rbDelimTAB = AddItem(rgDelimiter, "rbDelimTAB", Tr("DelimTAB_10"));
    rbDelimSem = AddItem(rgDelimiter, "rbDelimSem", Tr("DelimSem_15"));
    rbDelimTAB->setChecked(true);

    rgEOLSign = new QGroupBox(GroupCaption("rgEOLSign_15"), this);
    rgEOLSign->setObjectName("rgEOLSign");
    rgEOLSign->setLayout(new QVBoxLayout);
    rbEOLSignCRLF = AddItem(rgEOLSign, "rbEOLSignCRLF", Tr("EOLSignCRLF_10"));
    rbEOLSignCR = AddItem(rgEOLSign, "rbEOLSignCR", Tr("EOLSignCR_5"));
    rbEOLSignLF = AddItem(rgEOLSign, "rbEOLSignLF", Tr("EOLSignLF_5"));
    rbEOLSignCRLF->setChecked(true);

    btnOK = new QPushButton(Tr("btnOK_8"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(Tr("btnCancel_8"), this);
    btnCancel->setObjectName("btnCancel");
    // OK accepts and Cancel rejects, which is the result AskFormat tests for.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* groups = new QHBoxLayout;
    groups->addWidget(rgDelimiter);
    groups->addWidget(rgEOLSign);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);
}

std::optional<ExportFormat> TfrmExport::AskFormat() {
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Format();
}

ExportFormat TfrmExport::Format() const {
    ExportFormat format;
    format.Delimiter = rbDelimSem->isChecked() ? ';' : '\t';
    // Checks CR, then LF, and otherwise yields CRLF; for example, LF checked gives "\n", matching
    // the CRLF default checked in the constructor.
    format.LineEnd = rbEOLSignCR->isChecked() ? "\r" : rbEOLSignLF->isChecked() ? "\n" : "\r\n";
    return format;
}

}  // namespace veltro
