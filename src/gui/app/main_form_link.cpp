// The main window's part in the link with the instrument: the transfer and port windows, the sessions and
// the COM Port command.
#include <QAction>
#include <QDialog>

#include "gui/app/main_form.h"
#include "gui/link/com_port_window.h"
#include "gui/link/session_runner.h"
#include "gui/link/transfer_window.h"

namespace veltro {

// The port window applies the stored port settings as it is created.
void TfrmMainForm::CreateLinkWindows() {
    frmTransfering = new TfrmTransfering(this);
    sessions_ = std::make_unique<SessionRunner>(app_, *frmTransfering, *app_.SessionClock);
    frmCOM_Port = new TfrmCOM_Port(app_, model_, *sessions_, this);
    connect(frmCOM_Port, &TfrmCOM_Port::ModelFound, this, &TfrmMainForm::CheckFoundModel);
    connect(sessions_.get(), &SessionRunner::RunningChanged, this, &TfrmMainForm::UpdateCommandStates);
    connect(mmConfigPort, &QAction::triggered, this, &TfrmMainForm::mmConfigPortClick);
    connect(mmInstrDwnLoad, &QAction::triggered, this, &TfrmMainForm::DownLoadNewINSTRExecute);
}

bool TfrmMainForm::SessionRunning() const {
    return sessions_ && sessions_->Running();
}

// The model a port search identified becomes the checked entry, not stored until exit.
void TfrmMainForm::CheckFoundModel(const QString& key, int protocolLevel) {
    model_.ProtocolLevel = static_cast<uint8_t>(protocolLevel);
    model_.Key = key.toStdString();
    modelEntries.at(key)->setChecked(true);
}

void TfrmMainForm::mmConfigPortClick() {
    // The session's port follows the settings it started with; they change only between sessions.
    if (SessionRunning() || frmCOM_Port->exec() != QDialog::Accepted)
        return;
    frmCOM_Port->ApplyPortSettings();
    frmCOM_Port->SavePortSettings();
    UpdateCommandStates();
}

}  // namespace veltro
