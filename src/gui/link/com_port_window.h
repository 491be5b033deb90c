#pragma once

#include <QDialog>
#include <functional>

#include "core/app/model_choice.h"
#include "core/link/ports/port_search.h"
#include "core/link/ports/port_settings.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace veltro {

struct AppContext;
class SessionRunner;

// The port window: the serial port and baud rate every session uses, stored in the settings. The port box
// lists the system's ports in order and also takes a typed device path (the simulator's pseudo-terminal).
// Created once at start-up, when it already applies the stored settings, so sessions work without the
// window ever being opened. Auto Find searches the listed ports for an instrument on the session worker;
// the selection follows the search, and a search that finds one keeps its port in use for this run even
// when the window is cancelled (only OK stores the choice).
class TfrmCOM_Port : public QDialog {
    Q_OBJECT
  public:
    TfrmCOM_Port(AppContext& app, const ModelChoice& model, SessionRunner& sessions, QWidget* parent);

    void RefreshPortList();
    void LoadPortSettings();
    void ApplyPortSettings();
    void SavePortSettings();
    void SearchPort();

    bool Searching() const { return searching_; }
    // Closing the window during a search cancels the search instead.
    void reject() override;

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

  signals:
    // The search identified the instrument's model: the caller checks its entry (without storing the
    // choice) and sets its protocol level.
    void ModelFound(const QString& key, int protocolLevel);

  protected:
    // The window always opens on the stored settings, not on a choice left from a cancelled visit.
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    PortChoice Choice() const;
    void ShowChoice(const PortChoice& choice);
    void ShowPortDescription();
    void SetSearching(bool searching);
    void SearchEnded(const PortSearchResult& result, const PortChoice& before);

    AppContext& app_;
    const ModelChoice& model_;
    SessionRunner& sessions_;
    bool searching_ = false;
    std::vector<SerialPortName> ports_;
};

}  // namespace veltro
