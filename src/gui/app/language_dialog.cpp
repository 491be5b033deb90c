/*
 * Builds the language dialog: a group of radio buttons, one per entry of ReadLanguageList, filled
 * once when the dialog is made, plus OK and Cancel. Each time the dialog is shown, the stored
 * choice is read again and its button checked. After it closes, ChosenIndex and ChosenSection give
 * the checked entry's position and section.
 */
#include "gui/app/language_dialog.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/texts.h"

namespace veltro {
namespace {

// The list and the window grow by this much for every language beyond the first.
constexpr int kExtraEntryHeight = 20;
// These sizes are for one language; FillChoices adds kExtraEntryHeight for each further one.
// Example: three languages add 40, so the list is at least 88 high and the window is 260 by 152.
constexpr int kListBaseHeight = 48;
constexpr int kDialogWidth = 260;
constexpr int kDialogBaseHeight = 112;

}  // namespace

TfrmLanguage::TfrmLanguage(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("frmLanguage");
    setWindowTitle(Tr("frmLanguage_25"));
    rgLang = new QGroupBox("  " + Tr("rgLang_15") + "  ", this);
    rgLang->setObjectName("rgLang");
    choices_ = new QButtonGroup(this);
    btnOK = new QPushButton(Tr("btnOK_8"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(Tr("btnCancel_8"), this);
    btnCancel->setObjectName("btnCancel");
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgLang);
    layout->addLayout(buttons);
    // The group gets its own vertical layout here, because FillChoices adds its buttons through
    // rgLang->layout().
    new QVBoxLayout(rgLang);
    FillChoices();
}

void TfrmLanguage::FillChoices() {
    const auto fileExists = [this](const std::string& name) {
        return QFileInfo::exists(app_.Folders.ProgramFile(QString::fromStdString(name)));
    };
    // Only languages whose file exists in the program folder are listed. A missing active section
    // is reported, and the list is still filled.
    languages_ = ReadLanguageList(app_.MainIni, app_.Language.ActiveLanguage, *app_.Settings, fileExists);
    if (!languages_.ActiveSectionFound)
        app_.Messages->Information(Tr("msgLangError_30"));

    // Buttons from an earlier fill are deleted, and ids restart at 0, so each id equals its
    // entry's position in languages_.Choices.
    for (QAbstractButton* old : choices_->buttons())
        delete old;
    int id = 0;
    for (const LanguageChoice& choice : languages_.Choices) {
        // An entry without a display name shows the translated name for English. Other names are
        // converted from the language files' code page.
        const QString caption = choice.DisplayName.empty()
                                    ? Tr("rgLangEn_15")
                                    : QString::fromStdString(app_.CodePage->ToUtf8(choice.DisplayName));
        auto* button = new QRadioButton(caption, rgLang);
        button->setObjectName(QString::fromStdString(choice.Section));
        rgLang->layout()->addWidget(button);
        choices_->addButton(button, id++);
    }
    const int extra = std::max<int>(0, static_cast<int>(languages_.Choices.size()) - 1) * kExtraEntryHeight;
    rgLang->setMinimumHeight(kListBaseHeight + extra);
    resize(kDialogWidth, kDialogBaseHeight + extra);
}

void TfrmLanguage::showEvent(QShowEvent* event) {
    // The stored choice is preselected each time the dialog opens.
    languages_.Preselected =
        ReadLanguageList(app_.MainIni, app_.Language.ActiveLanguage, *app_.Settings, [](const std::string&) {
            return true;
        }).Preselected;
    if (QAbstractButton* button =
            choices_->button(std::min<int>(languages_.Preselected, choices_->buttons().size() - 1)))
        button->setChecked(true);
    QDialog::showEvent(event);
}

int TfrmLanguage::ChosenIndex() const {
    // checkedId is -1 when no button is checked, which reads as the first entry.
    return std::max(0, choices_->checkedId());
}

std::string TfrmLanguage::ChosenSection() const {
    const int index = ChosenIndex();
    // An index past the list, as with an empty list, gives an empty section.
    return index < static_cast<int>(languages_.Choices.size()) ? languages_.Choices[index].Section
                                                               : std::string();
}

}  // namespace veltro
