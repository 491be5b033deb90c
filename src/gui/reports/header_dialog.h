#pragma once

#include <QDate>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "core/model/report_header.h"
#include "paint/report_page_metrics.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace veltro {

struct AppContext;
class TfrmChildForm;

// The report header dialog: operators, test sites, footer and comment lines of the active document, the
// instrument identity it shows read-only, and the report date. Keeps the last confirmed and the default
// header texts in the settings. Created once at start-up and shown modal by Header Setup.
class TfrmHeader : public QDialog {
    Q_OBJECT
  public:
    TfrmHeader(AppContext& app, QWidget* parent, ReportPageMetrics page = ReportPageMetrics());

    // Fills the dialog for `document` (none: the last confirmed settings and an empty identity) before it
    // is shown; the caret goes to the start of the comments.
    void PrepareToShow(TfrmChildForm* document);
    // Prepares and shows the dialog modal; true when it was confirmed.
    bool ShowModalFor(TfrmChildForm* document);

    // The operations the reports and the main window use.
    void CopyToDocument(TfrmChildForm* document) const;
    void LoadFromDocument(TfrmChildForm* document);
    void FillIdentity(TfrmChildForm* document);
    QDate ReportDate() const;
    // The comment lines the dialog holds: those of the document it was last shown or confirmed for.
    std::vector<std::string> CommentLines() const;

    // Buttons.
    void btnLoadDefaultClick();
    void btnSaveDefaultClick();
    void btnOKClick();
    void btnCancelClick();

    // The warning sound of a refused change (replaceable so tests can count it).
    std::function<void()> Beep;

    QScrollArea* sbContents = nullptr;
    QGroupBox* gbHeader = nullptr;
    QLabel* qrlOperator = nullptr;
    QLabel* qrlTestSite = nullptr;
    QLineEdit* edtOperator1 = nullptr;
    QLineEdit* edtOperator2 = nullptr;
    QLineEdit* edtOperator3 = nullptr;
    QLineEdit* edtTestSite1 = nullptr;
    QLineEdit* edtTestSite2 = nullptr;
    QLineEdit* edtTestSite3 = nullptr;
    QGroupBox* gbInstrumentsData = nullptr;
    QLineEdit* edtType = nullptr;
    QLineEdit* edtCode = nullptr;
    QLineEdit* edtSerNo = nullptr;
    QLineEdit* edtProducer = nullptr;
    QGroupBox* gbTestDate = nullptr;
    QDateEdit* dtpDate = nullptr;
    QGroupBox* gbComments = nullptr;
    QPlainTextEdit* memComments = nullptr;
    QGroupBox* gbFooter = nullptr;
    QLineEdit* edtFooter = nullptr;
    QPushButton* btnLoadDefault = nullptr;
    QPushButton* btnSaveDefault = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

  public slots:
    void reject() override;

  private:
    void CreateControls();
    void LimitHeightToScreen();
    ReportHeader FieldsHeader() const;
    void ShowHeaderFields(const ReportHeader& header);
    void SetComments(const QString& text);
    void edtFooterChange();
    void memCommentsChange();
    void RememberComments();
    void LoadFromActiveDocument();

    AppContext& app_;
    ReportPageMetrics page_;
    MeasureText measureFooter_;
    MeasureText measureComment_;
    QPointer<TfrmChildForm> document_;
    // The comment text and caret as they last stood accepted, put back when a change does not fit.
    QString acceptedComments_;
    int acceptedCaret_ = 0;
    bool restoringComments_ = false;
};

}  // namespace veltro
