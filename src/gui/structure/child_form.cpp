#include "gui/structure/child_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/base/language.h"
#include "core/results/verdicts/verdict_evaluation.h"
#include "core/structure/structure_editing.h"
#include "gui/results/results_grid.h"
#include "gui/structure/struct_tree_model.h"
#include "paint/markup_renderer.h"
#include "platform/texts.h"

namespace veltro {
namespace {

// The tree column is never narrower than its design width, and the left pane
// leaves a margin around it.
constexpr int kTreeMinimumWidth = 331;
constexpr int kLeftPaneMargin = 15;
constexpr int kNameBoxWidth = 205;
constexpr int kNameBoxMaxLength = 16;

}  // namespace

TfrmChildForm::TfrmChildForm(const ProgramFolders& folders, QWidget* parent)
    : QWidget(parent), images_(folders.Images()) {
    setObjectName("frmChildForm");
    Project.Tree.emplace(LangText("AllItems_15"));

    auto* leftPane = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(leftPane);
    leftLayout->setContentsMargins(2, 2, 2, 2);

    gbSettings = new QGroupBox(leftPane);
    gbSettings->setObjectName("gbSettings");
    auto* settingsLayout = new QVBoxLayout(gbSettings);
    lbObjectName = new QLabel(gbSettings);
    lbObjectName->setObjectName("lbObjectName");
    cbItemName = new QComboBox(gbSettings);
    cbItemName->setObjectName("cbItemName");
    cbItemName->setEditable(true);
    cbItemName->setFixedWidth(kNameBoxWidth);
    cbItemName->lineEdit()->setMaxLength(kNameBoxMaxLength);
    lbObjectName->setBuddy(cbItemName);
    settingsLayout->addWidget(lbObjectName);
    settingsLayout->addWidget(cbItemName);
    gbSettings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    model_ = new StructTreeModel(Tree(), images_, this);
    tlTreeList = new QTreeView(leftPane);
    tlTreeList->setObjectName("tlTreeList");
    tlTreeList->setModel(model_);
    tlTreeList->setMinimumWidth(kTreeMinimumWidth);
    tlTreeList->setUniformRowHeights(true);
    tlTreeList->setSelectionMode(QAbstractItemView::SingleSelection);
    tlTreeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tlTreeList->header()->setStretchLastSection(true);
    tlTreeList->setIndentation(25);
    tlTreeList->expandToDepth(0);
    connect(tlTreeList->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        ShowSelectedItem();
        if (sgResults != nullptr)
            RefreshResults();
        emit SelectionChanged();
    });

    leftLayout->addWidget(gbSettings);
    leftLayout->addWidget(tlTreeList, 1);
    leftPane->setMinimumWidth(kTreeMinimumWidth + kLeftPaneMargin);

    pnlResults = new QWidget(this);
    pnlResults->setObjectName("pnlResults");
    // The detail level and the sub-item switch over the results table.
    auto* resultsLayout = new QVBoxLayout(pnlResults);
    auto* choices = new QHBoxLayout;
    rgShowFML = new QButtonGroup(pnlResults);
    for (const char* name : {"rbFull", "rbMedium", "rbLow"}) {
        auto* button = new QRadioButton(pnlResults);
        button->setObjectName(name);
        rgShowFML->addButton(button);
        choices->addWidget(button);
    }
    rgShowFML->buttons().front()->setChecked(true);
    cbShowSUB = new QCheckBox(pnlResults);
    cbShowSUB->setObjectName("cbShowSUB");
    cbShowSUB->setChecked(true);
    choices->addStretch();
    choices->addWidget(cbShowSUB);
    resultsLayout->addLayout(choices);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->addWidget(leftPane);
    splitter_->addWidget(pnlResults);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    // Below the width both panes need, the window scrolls: the splitter never squeezes a pane under the
    // other.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("sbDocument");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(splitter_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    CreateEditing();
    renderer_ = std::make_unique<MarkupRenderer>(QDir(folders.Images()).filePath("symbols"));
    CreateResults();
    resultsLayout->addWidget(sgResults, 1);
    // The table is never narrower than four times the "SUB Items" box.
    sgResults->setMinimumWidth(4 * cbShowSUB->sizeHint().width());
    // The groups' verdicts follow the structure: rolled up once for each change, before the table shows
    // them.
    connect(this, &TfrmChildForm::StructureChanged, this, [this] {
        RollUpVerdicts(Tree());
        RefreshResults();
    });
    CreateDragAndDrop();
    ApplyLanguageTexts();
    SelectItem(Tree().Root());
}

// The tree view goes after this class is gone; its selection must not reach it.
TfrmChildForm::~TfrmChildForm() {
    OpenDocuments().erase(this);
    disconnect(tlTreeList->selectionModel(), nullptr, this, nullptr);
}

void TfrmChildForm::ApplyLanguageTexts() {
    gbSettings->setTitle(" " + Tr("gbSettings_15") + " ");
    lbObjectName->setText(Tr("lbObjectName_15"));
    model_->SetHeaderText(Tr("Structure_15"));
    rgShowFML->buttons().at(0)->setText(Tr("Full_15"));
    rgShowFML->buttons().at(1)->setText(Tr("Medium_15"));
    rgShowFML->buttons().at(2)->setText(Tr("Low_15"));
    cbShowSUB->setText(Tr("ShowSUB_15"));
    pmCopy->setText(Tr("mmEditCopy_15"));
    pmSelectAll->setText(Tr("mmEditSelAll_15"));
    pmDelete->setText(Tr("mmStructDelIitem_15"));
    pmAttachments->setTitle(Tr("pmAttachments_15"));
}

bool TfrmChildForm::ResultsTableVisible() const {
    return sgResults != nullptr && sgResults->isVisible();
}

void TfrmChildForm::SetTree(ItemTree tree) {
    RollUpVerdicts(tree);
    Project.Tree = std::move(tree);
    ShowNewTree();
}

void TfrmChildForm::ShowNewTree() {
    model_->Reset(Tree());
    tlTreeList->expandToDepth(0);
    SelectItem(Tree().Root());
    // The table's rows pointed into the tree that was replaced.
    RefreshResults();
}

void TfrmChildForm::SetProject(ProjectData project, int wrapColumns) {
    wrapColumns_ = wrapColumns;
    ItemTree tree = project.Tree ? std::move(*project.Tree) : ItemTree(Tree().Root().Data.Name);
    // The document's tree stays in place until the new one replaces it: the tree view still shows it.
    project.Tree = std::move(Project.Tree);
    Project = std::move(project);
    // Opening rolled the verdicts up.
    *Project.Tree = std::move(tree);
    ShowNewTree();
    // Items copied in later must not share an ID with a loaded one: their
    // attachment files are found by ID.
    Tree().MaxID = MaxIdAfterReading(Tree());
    tlTreeList->expandAll();
}

void TfrmChildForm::ApplyNumbering(const std::vector<ItemLinks>& numbering) {
    Tree().ApplyNumbering(numbering);
    model_->Refresh();
}

void TfrmChildForm::SetAttachmentIds(std::optional<std::set<int32_t>> ids) {
    HasAttachments = ids.has_value();
    // The markers need a little more room in front of each item.
    tlTreeList->setIndentation(HasAttachments ? 20 : 25);
    tlTreeList->setIconSize(HasAttachments ? QSize(32, 16) : QSize(16, 16));
    model_->SetAttachmentIds(std::move(ids));
}

const TStructItemData* TfrmChildForm::SelectedItemData() const {
    const TItemsData* node = model_->Node(tlTreeList->currentIndex());
    return node == nullptr ? nullptr : &node->Data;
}

void TfrmChildForm::SelectItem(const TItemsData& node) {
    tlTreeList->setCurrentIndex(model_->IndexOf(node));
}

void TfrmChildForm::closeEvent(QCloseEvent* event) {
    if (CloseQuery && !CloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    closed_ = true;
    emit Closed();
}

void TfrmChildForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The tree and the results share the window equally until the user moves
    // the splitter.
    if (!splitterPlaced_ && width() > 0) {
        splitter_->setSizes({width() / 2, width() - width() / 2});
        splitterPlaced_ = true;
    }
    SizeTreeColumn();
}

// The tree's only column follows the tree's width, less the vertical scroll
// bar when it shows.
void TfrmChildForm::SizeTreeColumn() {
    int width = tlTreeList->width() - 6;
    if (tlTreeList->verticalScrollBar()->isVisible())
        width -= tlTreeList->verticalScrollBar()->width();
    tlTreeList->setColumnWidth(0, std::max(width, kTreeMinimumWidth));
}

}  // namespace veltro
