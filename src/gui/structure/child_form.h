#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <set>

#include "core/model/item_tree.h"
#include "core/model/project.h"
#include "core/results/table/results_table.h"
#include "core/structure/structure_editing.h"
#include "gui/structure/item_images.h"
#include "platform/program_folders.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QMenu;
class QGroupBox;
class QLabel;
class QSplitter;
class QTreeView;

namespace veltro {

class MarkupRenderer;
class SettingsStore;
class StructTreeModel;
class TResultsGrid;

// A document window: the structure tree of one project, download or import on
// the left, its results on the right.
class TfrmChildForm : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmChildForm(const ProgramFolders& folders, QWidget* parent = nullptr);
    ~TfrmChildForm() override;

    ItemTree& Tree() { return *Project.Tree; }
    const ItemTree& Tree() const { return *Project.Tree; }
    // Replaces the tree with one built elsewhere; its verdicts are rolled up.
    void SetTree(ItemTree tree);
    // Takes what a project file held: identification, header and tree, its inspection texts wrapped to
    // `wrapColumns` characters.
    void SetProject(ProjectData project, int wrapColumns);
    // The items take the IDs and links they have in the file just saved.
    void ApplyNumbering(const std::vector<ItemLinks>& numbering);
    // Items whose IDs own files in the attachment folder carry the marker of
    // attachments, the others the marker of none; nullopt: no attachments.
    void SetAttachmentIds(std::optional<std::set<int32_t>> ids);
    const TStructItemData* SelectedItemData() const;
    void SelectItem(const TItemsData& node);
    bool ResultsTableVisible() const;
    // The detail choice and "SUB Items" come from the settings ("FML_State", "SUB_State") and are
    // written back when the user changes them.
    void UseSettings(SettingsStore& settings);
    DetailLevel Detail() const;
    void SetDetail(DetailLevel detail, bool subItems);
    // Numbers and lays out the results table for the selected item.
    void RefreshResults();
    const ResultsTable& Results() const { return table_; }
    // The width, in characters of the table font, that inspection texts are wrapped to at the table's
    // present width, and the width their lines were last built for.
    int WrapColumns() const;
    int WrappedColumns() const { return wrapColumns_; }
    // The renderer of the results table, which the printed report draws its rows with too.
    MarkupRenderer& Renderer() { return *renderer_; }
    bool IsClosed() const { return closed_; }
    bool HasContent() const { return Tree().Root().ChildCount() > 0; }

    // Document fields shared by the main window's commands.
    QString FileName;
    bool HasFileName = false;
    bool Modified = false;
    bool Busy = false;
    QString TempName;
    bool HasAttachments = false;
    int Tag = 0;
    // Set when the user cancels the save-as dialog; cleared on activation.
    bool SaveAsCancelled = false;
    // The code page the document's file is written in.
    int CodePage = 0;
    // The document's project: identification, header, certificate flag and the tree the window shows,
    // which is always there (replaced only through SetProject and SetTree).
    ProjectData Project;
    // Asked before the window closes; false keeps it open.
    std::function<bool()> CloseQuery;
    // Questions and messages of the editing commands.
    class MessageBoxes* Messages = nullptr;

    // Editing the tree: the selected item's new name from the name box, and
    // Delete Item of the context menu.
    void NameBoxEdited(const QString& text);
    void NameBoxLeft();
    void NameBoxEscaped();
    void pmDeleteClick();
    // The attachment files of the selected item, for the Attachments menu.
    std::vector<QString> SelectedItemAttachments() const;
    void OpenAttachment(const QString& path);
    const std::vector<std::string>& NameHistory() const { return nameHistory_; }
    // Drag and drop: the mode of the main window's Move Up/Down button, and
    // dropping an item of `source` (this window or another) onto `target`.
    std::function<DropMode()> CurrentDropMode;
    bool CanDropHere(TfrmChildForm& source, TItemsData& dragged, TItemsData& target);
    void DropHere(TfrmChildForm& source, TItemsData& dragged, TItemsData& target);
    StructTreeModel& TreeModel() { return *model_; }
    // The drop marker's colour: blue for reordering, green for moving.
    void SetDropMarkerReorder(bool reorder);
    QColor DropMarkerColour() const;

    QGroupBox* gbSettings = nullptr;
    QLabel* lbObjectName = nullptr;
    QComboBox* cbItemName = nullptr;
    QTreeView* tlTreeList = nullptr;
    QWidget* pnlResults = nullptr;
    TResultsGrid* sgResults = nullptr;
    QButtonGroup* rgShowFML = nullptr;
    QCheckBox* cbShowSUB = nullptr;
    QMenu* pmEdit = nullptr;
    QAction* pmCopy = nullptr;
    QAction* pmSelectAll = nullptr;
    QAction* pmDelete = nullptr;
    QMenu* pmAttachments = nullptr;

  signals:
    void Closed();
    void SelectionChanged();
    // The tree changed in a way the main window's commands depend on.
    void StructureChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    static std::set<TfrmChildForm*>& OpenDocuments();
    void CreateEditing();
    void CreateResults();
    void DetailChoiceChanged();
    void ResultsWidthChanged();
    void ShowSelectedItem();
    // The tree view and the results table show the document's tree, which has just been replaced.
    void ShowNewTree();
    void CreateDragAndDrop();
    void ShowAttachmentMarkers();
    void ShowContextMenu(const QPoint& position);
    std::filesystem::path AttachmentFolderPath() const;
    void ApplyLanguageTexts();
    void SizeTreeColumn();

    ItemImages images_;
    StructTreeModel* model_ = nullptr;
    QSplitter* splitter_ = nullptr;
    bool closed_ = false;
    bool splitterPlaced_ = false;
    class DropMarkerStyle* dropMarkerStyle_ = nullptr;
    std::vector<std::string> nameHistory_;
    // The selected item's name when the name box was entered, for Escape.
    std::string nameOnEntry_;
    std::unique_ptr<MarkupRenderer> renderer_;
    ResultsTable table_;
    SettingsStore* settings_ = nullptr;
    // The width the inspection texts were last wrapped to (0: not yet).
    int wrapColumns_ = 0;
};

}  // namespace veltro
