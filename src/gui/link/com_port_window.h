#pragma once

#include <QDialog>
#include <functional>

#include "core/app/model_choice.h"
#include "core/link/ports/port_settings.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace veltro {

struct AppContext;

// The port window: the serial port and baud rate every session uses, stored in the settings. The port box
// lists the system's ports in order and also takes a typed device path (the simulator's pseudo-terminal).
// Created once at start-up, when it already applies the stored settings, so sessions work without the
// window ever being opened. The automatic search is not offered yet: its button stays disabled.
class TfrmCOM_Port : public QDialog {
    Q_OBJECT
  public:
    TfrmCOM_Port(AppContext& app, const ModelChoice& model, QWidget* parent);

    void RefreshPortList();
    void LoadPortSettings();
    void ApplyPortSettings();
    void SavePortSettings();

    QGroupBox* rgComPort = nullptr;
    QComboBox* cbCOMPort = nullptr;
    QLabel* lbPortDescription = nullptr;
    QGroupBox* rgBaudRate = nullptr;
    QButtonGroup* rgBaudRateItems = nullptr;
    QLabel* lbInstrModel1 = nullptr;
    QLabel* lbInstrModel = nullptr;
    QLabel* lbAutoFinding = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnAutoFind = nullptr;
    QPushButton* btnCancelAF = nullptr;

  protected:
    // The window always opens on the stored settings, not on a choice left from a cancelled visit.
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    PortChoice Choice() const;
    void ShowChoice(const PortChoice& choice);
    void ShowPortDescription();

    AppContext& app_;
    const ModelChoice& model_;
    std::vector<SerialPortName> ports_;
};

}  // namespace veltro
