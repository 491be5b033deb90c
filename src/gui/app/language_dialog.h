#pragma once

#include <QDialog>
#include <string>

#include "core/base/language_list.h"
#include "gui/app/app_context.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace veltro {

// The language dialog: one choice per language of "Veltro_Main.ini" whose
// file is present. A change takes effect at the next start.
class TfrmLanguage : public QDialog {
    Q_OBJECT
  public:
    TfrmLanguage(AppContext& app, QWidget* parent);

    int ChosenIndex() const;
    std::string ChosenSection() const;
    const LanguageList& Languages() const { return languages_; }

    QGroupBox* rgLang = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FillChoices();

    AppContext& app_;
    LanguageList languages_;
    QButtonGroup* choices_ = nullptr;
};

}  // namespace veltro
