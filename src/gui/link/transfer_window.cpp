/*
 * Builds the transfer dialog: a wrapping step label, two 0–100 bars and a centred Cancel button in
 * one fixed-width column. ShowStep centres and shows the window the first time; later calls only
 * change the text. Both the Cancel button and Esc set the atomic flag, hide the window and emit
 * CancelClicked, which the session runner listens to.
 */
#include "gui/link/transfer_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/link/mnemonics.h"
#include "platform/texts.h"

namespace veltro {
namespace {

constexpr int kWindowWidth = 380;

QProgressBar* MakeGauge(const char* name, QWidget* parent) {
    auto* gauge = new QProgressBar(parent);
    gauge->setObjectName(name);
    // The bars take the session's percent values directly.
    gauge->setRange(0, 100);
    return gauge;
}

}  // namespace

// A dialog of the main window stays above it and the documents; a global stay-on-top flag would also keep
// it above the message boxes a session shows.
TfrmTransfering::TfrmTransfering(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmTransfering");
    setWindowTitle(Tr("frmTransfering_35"));
    // Blocks input to every other window of the program while the dialog is shown.
    setWindowModality(Qt::ApplicationModal);
    Mnemonics mnemonics;

    lbDownLoading = new QLabel(this);
    lbDownLoading->setObjectName("lbDownLoading");
    lbDownLoading->setWordWrap(true);
    Gauge = MakeGauge("Gauge", this);
    GaugeGr = MakeGauge("GaugeGr", this);
    btnCancel = new QPushButton(mnemonics(Tr("btnCancel_8")), this);
    btnCancel->setObjectName("btnCancel");
    connect(btnCancel, &QPushButton::clicked, this, &TfrmTransfering::btnCancelClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbDownLoading);
    layout->addWidget(Gauge);
    layout->addWidget(GaugeGr);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    setFixedWidth(kWindowWidth);
    // Called last so the new window already has Gauge shown, GaugeGr hidden and no step text.
    Reset();
}

void TfrmTransfering::Reset() {
    lbDownLoading->clear();
    Gauge->setValue(0);
    Gauge->setVisible(true);
    GaugeGr->setValue(0);
    GaugeGr->setVisible(false);
    btnCancel->setVisible(true);
}

void TfrmTransfering::ShowStep(const QString& stepText) {
    lbDownLoading->setText(stepText);
    // When the window is already shown it is not moved again, so a position the user chose stays.
    if (isVisible())
        return;
    // Sized to the new text before centring, because the centring uses rect(). With no primary
    // screen, the window shows where it is.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void TfrmTransfering::btnCancelClick() {
    // The flag is set before the signal, so the session can see the cancel even before the runner
    // handles CancelClicked.
    CancelRequested = true;
    hide();
    emit CancelClicked();
}

void TfrmTransfering::reject() {
    btnCancelClick();
}

}  // namespace veltro
