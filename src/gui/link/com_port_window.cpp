/*
 * Lets the user pick the serial port and baud rate for the instrument, or search for them. Choice
 * reads the combo box and the radio group into a PortChoice, and ShowChoice writes one back. The
 * veltro free functions of the same names list, load, apply and save that PortChoice, and applying
 * writes into app_.Port. SearchPort runs a search session through SessionRunner; progress reaches
 * the window by queued calls, and SearchEnded restores the controls and reports the outcome. While
 * searching_ is set, the controls are disabled and reject only cancels the search.
 */
#include "gui/link/com_port_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "gui/app/app_context.h"
#include "gui/link/mnemonics.h"
#include "gui/link/session_runner.h"
#include "platform/texts.h"

namespace veltro {
namespace {

// Rows the drop-down shows before it scrolls.
constexpr int kVisibleRows = 7;
constexpr int kBaudColumns = 2;
// Item-data role holding each port's adapter description; addItem stores its data under this same
// Qt::UserRole.
constexpr int kDescriptionRole = Qt::UserRole;

// The port list is read again each time it drops down, so an adapter plugged in meanwhile shows.
class PortComboBox final : public QComboBox {
  public:
    using QComboBox::QComboBox;
    std::function<void()> DroppingDown;

    // The list is rebuilt before the popup opens, so the popup already shows the new ports.
    void showPopup() override {
        if (DroppingDown)
            DroppingDown();
        QComboBox::showPopup();
    }
};

// The drop-down shows each port with its adapter's description; the box itself keeps the bare name.
class PortItemDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString description = index.data(kDescriptionRole).toString();
        if (!description.isEmpty())
            option->text += "   " + description;
    }
};

// The search reaches the window from the session worker; the window's selection follows it in order.
class WindowProgress final : public PortSearchProgress {
  public:
    using Show = std::function<void(const std::string&, int)>;
    WindowProgress(QObject* window, Show show) : window_(window), show_(std::move(show)) {}

    // The port is copied into a std::string because the view may not outlive this call; the queued
    // call runs later in the window's thread.
    void Probing(std::string_view port, int baudIndex) override {
        QMetaObject::invokeMethod(
            window_, [show = show_, port = std::string(port), baudIndex] { show(port, baudIndex); },
            Qt::QueuedConnection);
    }

  private:
    // QPointer turns null if the window is destroyed.
    QPointer<QObject> window_;
    Show show_;
};

// The item of the rate in use, for a search started with no rate selected.
int BaudIndexOf(int baudRate) {
    // A rate missing from kBaudRates falls back to the default rate's item.
    auto found = std::ranges::find(kBaudRates, baudRate);
    if (found == kBaudRates.end())
        found = std::ranges::find(kBaudRates, kDefaultBaudRate);
    return static_cast<int>(found - kBaudRates.begin());
}

}  // namespace

// The search tells its own outcome in the window; the session runner has nothing to add.
LinkStatus StatusOf(const PortSearchResult&) {
    return {};
}

TfrmCOM_Port::TfrmCOM_Port(AppContext& app, const ModelChoice& model, SessionRunner& sessions,
                           QWidget* parent)
    : QDialog(parent), app_(app), model_(model), sessions_(sessions) {
    setObjectName("frmCOMPort");
    // Controls come first. The port list is filled before the stored settings, so the loaded port
    // can be matched against it, and the settings are applied to app_.Port at once.
    CreateControls();
    RefreshPortList();
    LoadPortSettings();
    ApplyPortSettings();
    // A port named for this run only is used in place of the stored one, until OK applies another.
    if (!app_.PortOption.isEmpty())
        app_.Port.PortName = app_.PortOption.toStdString();
}

void TfrmCOM_Port::CreateControls() {
    Mnemonics mnemonics;
    setWindowTitle(Tr("frmCOMPort_35"));

    rgComPort = new QGroupBox(mnemonics(" " + Tr("rgComPort_10") + " "), this);
    rgComPort->setObjectName("rgComPort");
    // This subclass makes opening the list reread the ports.
    auto* portBox = new PortComboBox(rgComPort);
    portBox->DroppingDown = [this] { RefreshPortList(); };
    cbCOMPort = portBox;
    cbCOMPort->setObjectName("cbCOMPort");
    cbCOMPort->setEditable(true);
    // A typed name is used as the text but is never added to the list.
    cbCOMPort->setInsertPolicy(QComboBox::NoInsert);
    cbCOMPort->setMaxVisibleItems(kVisibleRows);
    cbCOMPort->setItemDelegate(new PortItemDelegate(cbCOMPort));
    cbCOMPort->setMinimumContentsLength(12);
    lbPortDescription = new QLabel(rgComPort);
    lbPortDescription->setObjectName("lbPortDescription");
    connect(cbCOMPort, &QComboBox::currentTextChanged, this, &TfrmCOM_Port::ShowPortDescription);
    auto* portLayout = new QHBoxLayout(rgComPort);
    portLayout->addWidget(cbCOMPort);
    portLayout->addWidget(lbPortDescription, 1);

    // Two columns, filled top to bottom.
    rgBaudRate = new QGroupBox(mnemonics(" " + Tr("rgBaudRate_15") + " "), this);
    rgBaudRate->setObjectName("rgBaudRate");
    rgBaudRateItems = new QButtonGroup(this);
    auto* baudLayout = new QGridLayout(rgBaudRate);
    // Rows per column, rounded up: with 7 rates it is 4, and item i = 5 lands in row 1 of column
    // 1.
    const int rows = (static_cast<int>(kBaudRates.size()) + kBaudColumns - 1) / kBaudColumns;
    for (int i = 0; i < static_cast<int>(kBaudRates.size()); ++i) {
        auto* item = new QRadioButton(QString::number(kBaudRates[static_cast<std::size_t>(i)]), rgBaudRate);
        item->setObjectName(QString("rbBaud%1").arg(kBaudRates[static_cast<std::size_t>(i)]));
        // The button id is the index into kBaudRates, which Choice reads back as the BaudIndex.
        rgBaudRateItems->addButton(item, i);
        baudLayout->addWidget(item, i % rows, i / rows);
    }

    lbInstrModel1 = new QLabel(Tr("InstrModel_25"), this);
    lbInstrModel1->setObjectName("lbInstrModel1");
    lbInstrModel = new QLabel(this);
    lbInstrModel->setObjectName("lbInstrModel");
    lbAutoFinding = new QLabel(Tr("AutoFinding_50"), this);
    lbAutoFinding->setObjectName("lbAutoFinding");
    // Shown only while a search runs, as is btnCancelAF, which takes btnCancel's place.
    lbAutoFinding->hide();

    btnOK = new QPushButton(mnemonics(Tr("btnOK_8")), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(mnemonics(Tr("btnCancel_8")), this);
    btnCancel->setObjectName("btnCancel");
    btnAutoFind = new QPushButton(mnemonics(Tr("btnAutoFind_12")), this);
    btnAutoFind->setObjectName("btnAutoFind");
    btnCancelAF = new QPushButton(Tr("btnCancel_8"), this);
    btnCancelAF->setObjectName("btnCancelAF");
    btnCancelAF->hide();
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAutoFind, &QPushButton::clicked, this, &TfrmCOM_Port::SearchPort);
    // Cancel during a search goes straight to the session runner.
    connect(btnCancelAF, &QPushButton::clicked, &sessions_, &SessionRunner::Cancel);

    auto* modelLine = new QHBoxLayout;
    modelLine->addWidget(lbInstrModel1);
    modelLine->addWidget(lbInstrModel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAutoFind);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnCancelAF);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgComPort);
    layout->addWidget(rgBaudRate);
    layout->addLayout(modelLine);
    layout->addWidget(lbAutoFinding);
    layout->addLayout(buttons);
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmCOM_Port::showEvent(QShowEvent* event) {
    lbAutoFinding->hide();
    // Each time the window opens, the list is reread and the stored settings and the port in use
    // are loaded again.
    RefreshPortList();
    LoadPortSettings();
    lbInstrModel->setText(QString::fromStdString(ModelLabel(model_.Key)));
    QDialog::showEvent(event);
    // Centred on the primary screen after the base class has shown it, when a primary screen
    // exists.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmCOM_Port::reject() {
    // Escape and the close button both come here. During a search they only ask it to stop, and
    // the window stays open until SearchEnded.
    if (searching_) {
        sessions_.Cancel();
        return;
    }
    QDialog::reject();
}

void TfrmCOM_Port::SearchPort() {
    RefreshPortList();
    // The selection from before the search is kept, so it can come back if nothing is found.
    const PortChoice before = Choice();
    PortSearchRequest request;
    request.Ports = SearchablePorts(before);
    request.Port = before.Port;
    // With no rate selected, the search starts from the rate in use, or else from the default
    // rate's item.
    request.BaudIndex = before.BaudIndex.value_or(BaudIndexOf(app_.Port.BaudRate));
    request.ModelKey = model_.Key;
    auto progress = std::make_shared<WindowProgress>(this, [this](const std::string& port, int baudIndex) {
        // Reports queued before the end can arrive after it; once searching_ is false they are
        // dropped, so they cannot overwrite the final selection.
        if (!searching_)
            return;
        PortChoice choice = Choice();
        choice.Port = port;
        choice.BaudIndex = baudIndex;
        ShowChoice(choice);
    });
    const bool started = sessions_.Start<PortSearchResult>(
        model_.Key,
        [makePort = app_.OpenSerialPort, request, progress](SerialLink& link, SessionUi& ui) {
            return veltro::SearchPort(makePort, link.Time(), ui, *progress, request);
        },
        [this, before](PortSearchResult result) { SearchEnded(result, before); });
    // Only a started session switches the window into searching; otherwise it stays as it was.
    if (started)
        SetSearching(true);
}

void TfrmCOM_Port::SetSearching(bool searching) {
    searching_ = searching;
    // The override cursor is pushed when a search starts and popped when it ends.
    if (searching)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    lbAutoFinding->setVisible(searching);
    for (QWidget* control : {static_cast<QWidget*>(rgComPort), static_cast<QWidget*>(rgBaudRate),
                             static_cast<QWidget*>(btnOK), static_cast<QWidget*>(btnAutoFind)})
        control->setEnabled(!searching);
    btnCancel->setVisible(!searching);
    btnCancelAF->setVisible(searching);
}

// The found port and rate stay selected; otherwise the selection from before the search comes back.
void TfrmCOM_Port::SearchEnded(const PortSearchResult& result, const PortChoice& before) {
    SetSearching(false);
    if (result.Found) {
        PortChoice found = Choice();
        found.Port = result.Port;
        found.BaudIndex = result.BaudIndex;
        ShowChoice(found);
        // A model is reported only when the search identified one, and its label replaces the one
        // shown.
        if (!result.ModelKey.empty()) {
            lbInstrModel->setText(QString::fromStdString(result.Label));
            emit ModelFound(QString::fromStdString(result.ModelKey), result.ProtocolLevel);
        }
    } else {
        ShowChoice(before);
    }
    // Applied after the selection is shown, so app_.Port gets the found port and rate, or the
    // earlier ones.
    ApplyPortSettings();
    if (result.Found) {
        app_.Messages->Information(
            Tr("rgComPort_10") + ":  " + QString::fromStdString(result.Port) + "\n\n" + Tr("rgBaudRate_15") +
            ":  " + QString::number(kBaudRates[static_cast<std::size_t>(result.BaudIndex)]) + "\n");
    } else if (!result.Cancelled) {
        app_.Messages->Information(Tr("msgConnectError_35"));
    }
}

void TfrmCOM_Port::RefreshPortList() {
    // Read first, so the typed port and the chosen rate survive the list being rebuilt in
    // ShowChoice.
    PortChoice choice = Choice();
    veltro::RefreshPortList(choice, app_.ListSerialPorts());
    ShowChoice(choice);
}

void TfrmCOM_Port::LoadPortSettings() {
    PortChoice choice = Choice();
    veltro::LoadPortSettings(*app_.Settings, choice);
    // The window shows the port in use (also one given for this run with --port), and a rate is always
    // chosen: the stored one, else the default.
    if (!app_.Port.PortName.empty())
        choice.Port = app_.Port.PortName;
    // With no stored rate, the default rate's item is checked.
    if (!choice.BaudIndex)
        choice.BaudIndex = BaudIndexOf(kDefaultBaudRate);
    ShowChoice(choice);
}

void TfrmCOM_Port::ApplyPortSettings() {
    veltro::ApplyPortSettings(Choice(), app_.Port);
}

void TfrmCOM_Port::SavePortSettings() {
    veltro::SavePortSettings(*app_.Settings, Choice(), app_.Port);
}

PortChoice TfrmCOM_Port::Choice() const {
    PortChoice choice;
    choice.Ports = ports_;
    choice.Port = cbCOMPort->currentText().trimmed().toStdString();
    // checkedId is −1 when no rate is checked, which leaves BaudIndex empty.
    if (const int checked = rgBaudRateItems->checkedId(); checked >= 0)
        choice.BaudIndex = checked;
    return choice;
}

void TfrmCOM_Port::ShowChoice(const PortChoice& choice) {
    const QString port = QString::fromStdString(choice.Port);
    {
        // Signals are blocked while the list is rebuilt, so clearing and refilling do not call
        // ShowPortDescription with passing texts; it runs once after the block.
        const QSignalBlocker blocker(cbCOMPort);
        ports_ = choice.Ports;
        cbCOMPort->clear();
        for (const SerialPortName& listed : ports_) {
            const QString description = QString::fromStdString(listed.Description);
            cbCOMPort->addItem(QString::fromStdString(listed.Name), description);
            // The description is both item data under kDescriptionRole, for the delegate and the
            // label, and the item's tooltip.
            cbCOMPort->setItemData(cbCOMPort->count() - 1, description, Qt::ToolTipRole);
        }
        // A name not in the list gives index −1 and clears the selection; setEditText still shows
        // the name.
        cbCOMPort->setCurrentIndex(cbCOMPort->findText(port));
        cbCOMPort->setEditText(port);
    }
    ShowPortDescription();

    if (choice.BaudIndex) {
        rgBaudRateItems->button(*choice.BaudIndex)->setChecked(true);
    } else if (QAbstractButton* checked = rgBaudRateItems->checkedButton()) {
        rgBaudRateItems->setExclusive(false);
        checked->setChecked(false);
        rgBaudRateItems->setExclusive(true);
    }
}

void TfrmCOM_Port::ShowPortDescription() {
    // A name that is not listed shows no description.
    const int index = cbCOMPort->findText(cbCOMPort->currentText().trimmed());
    lbPortDescription->setText(index < 0 ? QString()
                                         : cbCOMPort->itemData(index, kDescriptionRole).toString());
}

}  // namespace veltro
