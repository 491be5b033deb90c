#include "gui/link/com_port_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "gui/app/app_context.h"
#include "gui/link/mnemonics.h"
#include "platform/texts.h"

namespace veltro {
namespace {

constexpr int kVisibleRows = 7;
constexpr int kBaudColumns = 2;
constexpr int kDescriptionRole = Qt::UserRole;

// The port list is read again each time it drops down, so an adapter plugged in meanwhile shows.
class PortComboBox final : public QComboBox {
  public:
    using QComboBox::QComboBox;
    std::function<void()> DroppingDown;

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

}  // namespace

TfrmCOM_Port::TfrmCOM_Port(AppContext& app, const ModelChoice& model, QWidget* parent)
    : QDialog(parent), app_(app), model_(model) {
    setObjectName("frmCOMPort");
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
    auto* portBox = new PortComboBox(rgComPort);
    portBox->DroppingDown = [this] { RefreshPortList(); };
    cbCOMPort = portBox;
    cbCOMPort->setObjectName("cbCOMPort");
    cbCOMPort->setEditable(true);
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
    const int rows = (static_cast<int>(kBaudRates.size()) + kBaudColumns - 1) / kBaudColumns;
    for (int i = 0; i < static_cast<int>(kBaudRates.size()); ++i) {
        auto* item = new QRadioButton(QString::number(kBaudRates[static_cast<std::size_t>(i)]), rgBaudRate);
        item->setObjectName(QString("rbBaud%1").arg(kBaudRates[static_cast<std::size_t>(i)]));
        rgBaudRateItems->addButton(item, i);
        baudLayout->addWidget(item, i % rows, i / rows);
    }

    lbInstrModel1 = new QLabel(Tr("InstrModel_25"), this);
    lbInstrModel1->setObjectName("lbInstrModel1");
    lbInstrModel = new QLabel(this);
    lbInstrModel->setObjectName("lbInstrModel");
    lbAutoFinding = new QLabel(Tr("AutoFinding_50"), this);
    lbAutoFinding->setObjectName("lbAutoFinding");
    lbAutoFinding->hide();

    btnOK = new QPushButton(mnemonics(Tr("btnOK_8")), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(mnemonics(Tr("btnCancel_8")), this);
    btnCancel->setObjectName("btnCancel");
    btnAutoFind = new QPushButton(mnemonics(Tr("btnAutoFind_12")), this);
    btnAutoFind->setObjectName("btnAutoFind");
    btnAutoFind->setEnabled(false);
    btnCancelAF = new QPushButton(Tr("btnCancel_8"), this);
    btnCancelAF->setObjectName("btnCancelAF");
    btnCancelAF->hide();
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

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
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmCOM_Port::showEvent(QShowEvent* event) {
    lbAutoFinding->hide();
    RefreshPortList();
    LoadPortSettings();
    lbInstrModel->setText(QString::fromStdString(ModelLabel(model_.Key)));
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmCOM_Port::RefreshPortList() {
    PortChoice choice = Choice();
    veltro::RefreshPortList(choice, app_.ListSerialPorts());
    ShowChoice(choice);
}

void TfrmCOM_Port::LoadPortSettings() {
    PortChoice choice = Choice();
    veltro::LoadPortSettings(*app_.Settings, choice);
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
    if (const int checked = rgBaudRateItems->checkedId(); checked >= 0)
        choice.BaudIndex = checked;
    return choice;
}

void TfrmCOM_Port::ShowChoice(const PortChoice& choice) {
    const QString port = QString::fromStdString(choice.Port);
    {
        const QSignalBlocker blocker(cbCOMPort);
        ports_ = choice.Ports;
        cbCOMPort->clear();
        for (const SerialPortName& listed : ports_) {
            const QString description = QString::fromStdString(listed.Description);
            cbCOMPort->addItem(QString::fromStdString(listed.Name), description);
            cbCOMPort->setItemData(cbCOMPort->count() - 1, description, Qt::ToolTipRole);
        }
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
    const int index = cbCOMPort->findText(cbCOMPort->currentText().trimmed());
    lbPortDescription->setText(index < 0 ? QString()
                                         : cbCOMPort->itemData(index, kDescriptionRole).toString());
}

}  // namespace veltro
