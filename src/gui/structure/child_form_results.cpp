// The results pane of a document window: the results table of the selected structure item, its detail
// choice ("Full", "Medium", "Low") and "SUB Items", and the re-wrapping of inspection texts when the
// table's width changes. The rows come from the core's ResultsTable; TResultsGrid draws them.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMenu>
#include <QTreeView>
#include <algorithm>
#include <optional>

#include "core/base/settings_store.h"
#include "core/results/display/display_lines.h"
#include "core/results/table/checklist_rewrap.h"
#include "gui/results/results_grid.h"
#include "gui/structure/child_form.h"
#include "gui/structure/struct_tree_model.h"
#include "paint/markup_renderer.h"
#include "paint/results_row_extent.h"

namespace veltro {

void TfrmChildForm::CreateResults() {
    sgResults = new TResultsGrid(*renderer_, pnlResults);
    sgResults->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sgResults, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { pmEdit->popup(sgResults->viewport()->mapToGlobal(position)); });
    connect(sgResults, &TResultsGrid::WidthChanged, this, &TfrmChildForm::ResultsWidthChanged);
    for (QAbstractButton* button : rgShowFML->buttons())
        button->setEnabled(true);
    cbShowSUB->setEnabled(true);
    connect(rgShowFML, &QButtonGroup::idClicked, this, [this](int) { DetailChoiceChanged(); });
    connect(cbShowSUB, &QCheckBox::toggled, this, [this] { DetailChoiceChanged(); });

    pmCopy->setEnabled(true);
    pmSelectAll->setEnabled(true);
    pmCopy->setShortcut(QKeySequence::Copy);
    pmSelectAll->setShortcut(QKeySequence::SelectAll);
    pmCopy->setShortcutContext(Qt::WidgetShortcut);
    pmSelectAll->setShortcutContext(Qt::WidgetShortcut);
    sgResults->addAction(pmCopy);
    sgResults->addAction(pmSelectAll);
    connect(pmCopy, &QAction::triggered, sgResults, &TResultsGrid::CopySelection);
    connect(pmSelectAll, &QAction::triggered, sgResults, &TResultsGrid::SelectAll);
}

void TfrmChildForm::UseSettings(SettingsStore& settings) {
    settings_ = &settings;
    const QSignalBlocker blockDetail(rgShowFML);
    const QSignalBlocker blockSub(cbShowSUB);
    if (const std::optional<int> index = settings.ReadInt("FML_State");
        index && *index >= 0 && *index < rgShowFML->buttons().size())
        rgShowFML->buttons().at(*index)->setChecked(true);
    cbShowSUB->setChecked(settings.ReadBool("SUB_State").value_or(true));
    RefreshResults();
}

DetailLevel TfrmChildForm::Detail() const {
    const int index = static_cast<int>(rgShowFML->buttons().indexOf(rgShowFML->checkedButton()));
    return index == 1 ? DetailLevel::Medium : index == 2 ? DetailLevel::Low : DetailLevel::Full;
}

void TfrmChildForm::SetDetail(DetailLevel detail, bool subItems) {
    rgShowFML->buttons().at(static_cast<int>(detail))->setChecked(true);
    cbShowSUB->setChecked(subItems);
    DetailChoiceChanged();
}

void TfrmChildForm::DetailChoiceChanged() {
    if (settings_ != nullptr) {
        settings_->WriteInt("FML_State", static_cast<int>(Detail()));
        settings_->WriteBool("SUB_State", cbShowSUB->isChecked());
    }
    RefreshResults();
}

void TfrmChildForm::RefreshResults() {
    TItemsData* selected = model_->Node(tlTreeList->currentIndex());
    sgResults->hide();
    table_.Refresh(selected, Detail(), cbShowSUB->isChecked());
    sgResults->ShowTable(table_);
    sgResults->show();
}

int TfrmChildForm::WrapColumns() const {
    return std::max(sgResults->CharactersIn(pnlResults->width() - sgResults->ColumnWidth(0) - kWrapMargin),
                    1);
}

// A narrower or wider table may wrap the inspection checklists onto a different number of lines; the
// items in the table whose checklist wraps differently now get their lines built again.
void TfrmChildForm::ResultsWidthChanged() {
    const int columns = WrapColumns();
    if (columns == wrapColumns_)
        return;
    const std::vector<TItemsData*> rewrap = ItemsWrappedDifferently(table_.Items(), wrapColumns_, columns);
    TResultsData scratch;
    const DisplayContext context{Project.Instrument.EditionKey, columns};
    for (TItemsData* node : rewrap)
        RebuildItemDisplayLines(node->Data, context, scratch);
    wrapColumns_ = columns;
    if (!rewrap.empty())
        RefreshResults();
}

}  // namespace veltro
