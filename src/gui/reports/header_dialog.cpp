/*
 * Edits a document's report header in a modal dialog. The dialog holds two shown lines each for
 * the operator and the test site, hidden third lines, the read-only instrument identity, the
 * report date, comment lines and a footer. PrepareToShow fills the fields from the document, or
 * from the last confirmed settings when there is none, and records the accepted comment text and
 * caret. While the user edits, control characters become blanks, and the footer and the comments
 * are held to the printed band widths using measurers taken from the page metrics. OK writes the
 * header to the document and saves it as the last confirmed one only when the print check has no
 * message; Cancel and Esc reload from the document.
 */
#include "gui/reports/header_dialog.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/reports/header_rules.h"
#include "core/reports/header_settings.h"
#include "gui/app/app_context.h"
#include "gui/structure/child_form.h"
#include "platform/texts.h"

namespace veltro {
namespace {

// Widest texts the single-line fields take; the first lines are narrower on the printed title band.
constexpr int kFirstLineLimit = 36;
// Limit for the second and third lines. setMaxLength counts characters, not printed width.
constexpr int kLineLimit = 45;
// The dialog never grows taller than this share of the screen; its contents scroll instead.
constexpr double kScreenHeightShare = 0.92;

// Control characters (a pasted line break or tab) become blanks: header texts are single printed lines,
// and the project file keeps one value per line. The comments keep their line breaks.
QString ControlCharactersToBlanks(QString text, bool keepLineBreaks) {
    // Changes the copy passed by value in place. For example, "A\tB" becomes "A B", and with
    // keepLineBreaks false a "\n" also becomes a blank.
    for (QChar& c : text) {
        const char16_t code = c.unicode();
        if (keepLineBreaks && code == u'\n')
            continue;
        if (code < 0x20 || code == 0x7F || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QChar(u' ');
    }
    return text;
}

// toStdString yields UTF-8; FromUtf8 below reads it back the same way.
std::string Utf8(const QString& text) {
    return text.toStdString();
}

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Puts two blanks on each side of the translated group title.
QString GroupCaption(const char* key) {
    return "  " + Tr(key) + "  ";
}

QLineEdit* NewEdit(QWidget* parent, const char* name, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // A maxLength of 0 or less leaves the QLineEdit's own limit in place.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QLineEdit* NewIdentityField(QWidget* parent, const char* name) {
    QLineEdit* field = NewEdit(parent, name, 0);
    // Shows the document's instrument only; the identity is never read back from these fields.
    field->setReadOnly(true);
    return field;
}

}  // namespace

// Beep defaults to the system beep. The footer and comment measurers are taken from the page once,
// for the dialog's whole life.
TfrmHeader::TfrmHeader(AppContext& app, QWidget* parent, ReportPageMetrics page)
    : QDialog(parent),
      Beep([] { QApplication::beep(); }),
      app_(app),
      page_(page),
      measureFooter_(page.MeasureFooter()),
      measureComment_(page.MeasureComment()) {
    setObjectName("frmHeader");
    setModal(true);
    CreateControls();
    // Set only here, so the chosen date stays across later visits; PrepareToShow leaves it alone.
    dtpDate->setDate(QDate::currentDate());
    // Runs after CreateControls because it sums the size hints of the finished controls.
    LimitHeightToScreen();
}

void TfrmHeader::CreateControls() {
    setWindowTitle(Tr("frmHeader_30") + "  ");

    auto* contents = new QWidget;
    contents->setObjectName("pnlContents");
    auto* column = new QVBoxLayout(contents);

    gbHeader = new QGroupBox(GroupCaption("gbHeader_30"), contents);
    gbHeader->setObjectName("gbHeader");
    gbHeader->setToolTip(Tr("HeaderHint_70"));
    auto* headerGrid = new QGridLayout(gbHeader);
    qrlOperator = new QLabel(Tr("qrlOperator_30"), gbHeader);
    qrlTestSite = new QLabel(Tr("qrlTestSite_30"), gbHeader);
    edtOperator1 = NewEdit(gbHeader, "edtOperator1", kFirstLineLimit);
    edtOperator2 = NewEdit(gbHeader, "edtOperator2", kLineLimit);
    edtOperator3 = NewEdit(gbHeader, "edtOperator3", kLineLimit);
    edtTestSite1 = NewEdit(gbHeader, "edtTestSite1", kFirstLineLimit);
    edtTestSite2 = NewEdit(gbHeader, "edtTestSite2", kLineLimit);
    edtTestSite3 = NewEdit(gbHeader, "edtTestSite3", kLineLimit);
    headerGrid->addWidget(qrlOperator, 0, 0);
    headerGrid->addWidget(edtOperator1, 1, 0);
    headerGrid->addWidget(edtOperator2, 2, 0);
    headerGrid->addWidget(qrlTestSite, 0, 1);
    headerGrid->addWidget(edtTestSite1, 1, 1);
    headerGrid->addWidget(edtTestSite2, 2, 1);
    // The third lines travel with the header (settings, document, project file) but are never shown.
    edtOperator3->hide();
    edtTestSite3->hide();
    column->addWidget(gbHeader);

    gbInstrumentsData = new QGroupBox(GroupCaption("qrlInstrumentsData_30"), contents);
    gbInstrumentsData->setObjectName("qrlInstrumentsData");
    auto* identityGrid = new QGridLayout(gbInstrumentsData);
    edtType = NewIdentityField(gbInstrumentsData, "edtType");
    edtCode = NewIdentityField(gbInstrumentsData, "edtCode");
    edtSerNo = NewIdentityField(gbInstrumentsData, "edtSerNo");
    edtProducer = NewIdentityField(gbInstrumentsData, "edtProducer");
    identityGrid->addWidget(new QLabel(Tr("qrlType_8"), gbInstrumentsData), 0, 0);
    identityGrid->addWidget(edtType, 0, 1);
    identityGrid->addWidget(new QLabel(Tr("qrlModel_8"), gbInstrumentsData), 1, 0);
    identityGrid->addWidget(edtCode, 1, 1);
    identityGrid->addWidget(new QLabel(Tr("qrlSerNo_12"), gbInstrumentsData), 0, 2);
    identityGrid->addWidget(edtSerNo, 0, 3);
    identityGrid->addWidget(new QLabel(Tr("qrlProducer_12"), gbInstrumentsData), 1, 2);
    identityGrid->addWidget(edtProducer, 1, 3);
    column->addWidget(gbInstrumentsData);

    gbTestDate = new QGroupBox(GroupCaption("qrlTestDate_30"), contents);
    gbTestDate->setObjectName("qrlTestDate");
    auto* dateRow = new QHBoxLayout(gbTestDate);
    dtpDate = new QDateEdit(gbTestDate);
    dtpDate->setObjectName("dtpDate");
    dtpDate->setCalendarPopup(true);
    dateRow->addWidget(dtpDate);
    dateRow->addStretch();
    column->addWidget(gbTestDate);

    gbComments = new QGroupBox(GroupCaption("gbComments_30"), contents);
    gbComments->setObjectName("gbComments");
    gbComments->setToolTip(Tr("CommentsHint_70"));
    auto* commentBox = new QVBoxLayout(gbComments);
    memComments = new QPlainTextEdit(gbComments);
    memComments->setObjectName("memComments");
    // No wrapping: a line on the screen is a line on the page, and the width rule sees the lines the
    // user sees. The report's comment font shows about as much per line as the page takes.
    memComments->setLineWrapMode(QPlainTextEdit::NoWrap);
    memComments->setFont(ReportPageMetrics::CommentFont());
    // Tab moves the focus instead of entering a tab character, which the cleaning would turn into
    // a blank anyway.
    memComments->setTabChangesFocus(true);
    const QFontMetrics lines(memComments->font());
    // Half of kMaxCommentLines, rounded down by integer division, in lines of the comment font,
    // plus 12 pixels.
    memComments->setMinimumHeight(lines.lineSpacing() * (kMaxCommentLines / 2) + 12);
    // The printed share of the summary band width, converted to pixels at the box's horizontal
    // DPI, so the box is no wider than the page takes.
    memComments->setMaximumWidth(page_.ToDevice(BandWidthLimit(page_.SummaryBandWidth(), kPrintedPercent),
                                                memComments->logicalDpiX()));
    commentBox->addWidget(memComments);
    column->addWidget(gbComments);

    gbFooter = new QGroupBox(GroupCaption("gbFooter_30"), contents);
    gbFooter->setObjectName("gbFooter");
    gbFooter->setToolTip(Tr("FooterHint_70"));
    auto* footerRow = new QHBoxLayout(gbFooter);
    edtFooter = NewEdit(gbFooter, "edtFooter", 0);
    footerRow->addWidget(edtFooter);
    column->addWidget(gbFooter);
    column->addStretch();

    sbContents = new QScrollArea(this);
    sbContents->setObjectName("sbContents");
    // Lets the contents follow the area's size; scroll bars appear only when the contents need
    // more room than the area gives.
    sbContents->setWidgetResizable(true);
    sbContents->setFrameShape(QFrame::NoFrame);
    sbContents->setWidget(contents);

    btnLoadDefault = new QPushButton(Tr("btnLoadDefault_15"), this);
    btnLoadDefault->setObjectName("btnLoadDefault");
    btnSaveDefault = new QPushButton(Tr("btnSaveDefault_15"), this);
    btnSaveDefault->setObjectName("btnSaveDefault");
    btnOK = new QPushButton(Tr("btnOK_8"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(Tr("btnCancel_8"), this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnLoadDefault);
    buttons->addWidget(btnSaveDefault);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sbContents);
    layout->addLayout(buttons);

    for (QLineEdit* edit :
         {edtOperator1, edtOperator2, edtOperator3, edtTestSite1, edtTestSite2, edtTestSite3}) {
        // textChanged fires on setText from code as well, so texts loaded from a document or the
        // settings are cleaned too. Each control character is replaced by one blank, so the length
        // stays the same and the saved caret stays valid. The blocker stops the reset text from
        // re-entering the handler.
        connect(edit, &QLineEdit::textChanged, this, [edit] {
            const QString cleaned = ControlCharactersToBlanks(edit->text(), false);
            if (cleaned == edit->text())
                return;
            const QSignalBlocker blocker(edit);
            const int caret = edit->cursorPosition();
            edit->setText(cleaned);
            edit->setCursorPosition(caret);
        });
    }
    // Only what the user types or pastes is shortened: a footer read from a document or the defaults
    // stays whole, and OK then says that it is too long for the page.
    connect(edtFooter, &QLineEdit::textEdited, this, &TfrmHeader::edtFooterChange);
    // Also fires on setPlainText from code; restoringComments_ tells memCommentsChange to ignore
    // those changes.
    connect(memComments, &QPlainTextEdit::textChanged, this, &TfrmHeader::memCommentsChange);
    connect(memComments, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // The caret moved without a change of the text: that is where a refused change puts it back.
        if (!restoringComments_ && memComments->toPlainText() == acceptedComments_)
            acceptedCaret_ = memComments->textCursor().position();
    });
    connect(btnLoadDefault, &QPushButton::clicked, this, &TfrmHeader::btnLoadDefaultClick);
    connect(btnSaveDefault, &QPushButton::clicked, this, &TfrmHeader::btnSaveDefaultClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmHeader::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmHeader::btnCancelClick);
}

void TfrmHeader::LimitHeightToScreen() {
    QWidget* contents = sbContents->widget();
    const QMargins margins = layout()->contentsMargins();
    // The button row is counted as the OK button's height, with one layout spacing between it and
    // the contents.
    const int natural = contents->sizeHint().height() + btnOK->sizeHint().height() + layout()->spacing() +
                        margins.top() + margins.bottom();
    const int width = contents->sizeHint().width() + margins.left() + margins.right() +
                      sbContents->verticalScrollBar()->sizeHint().width();
    int height = natural;
    // screen() can be null; the natural height is then used unchanged.
    if (const QScreen* shown = screen()) {
        // Uses the screen's full geometry: for a screen 1080 pixels high the limit is
        // lround(993.6) = 994.
        const int limit = static_cast<int>(std::lround(kScreenHeightShare * shown->geometry().height()));
        height = std::min(height, limit);
    }
    resize(width, height);
}

void TfrmHeader::PrepareToShow(TfrmChildForm* document) {
    // Kept for OK and Cancel, which write to and reload from this document; it may be null.
    document_ = document;
    FillIdentity(document);
    LoadFromDocument(document);
    // The comment box opens at its first line, and RememberComments then records that position as
    // the place a refused change returns to.
    QTextCursor start = memComments->textCursor();
    start.movePosition(QTextCursor::Start);
    memComments->setTextCursor(start);
    RememberComments();
}

bool TfrmHeader::ShowModalFor(TfrmChildForm* document) {
    PrepareToShow(document);
    // True only when accepted. OK accepts even when the print check shows a message.
    return exec() == QDialog::Accepted;
}

ReportHeader TfrmHeader::FieldsHeader() const {
    ReportHeader header;
    header.Operator1 = Utf8(edtOperator1->text());
    header.Operator2 = Utf8(edtOperator2->text());
    // The hidden third lines are included, so they travel on to the document and the settings
    // unchanged.
    header.Operator3 = Utf8(edtOperator3->text());
    header.TestSite1 = Utf8(edtTestSite1->text());
    header.TestSite2 = Utf8(edtTestSite2->text());
    header.TestSite3 = Utf8(edtTestSite3->text());
    header.Footer = Utf8(edtFooter->text());
    // The comment box text, split into lines by the free CommentLines function.
    header.Comments = CommentLines();
    return header;
}

void TfrmHeader::ShowHeaderFields(const ReportHeader& header) {
    // Only these seven fields change here; each setText also runs the line cleaning connected in
    // CreateControls.
    edtOperator1->setText(FromUtf8(header.Operator1));
    edtOperator2->setText(FromUtf8(header.Operator2));
    edtOperator3->setText(FromUtf8(header.Operator3));
    edtTestSite1->setText(FromUtf8(header.TestSite1));
    edtTestSite2->setText(FromUtf8(header.TestSite2));
    edtTestSite3->setText(FromUtf8(header.TestSite3));
    edtFooter->setText(FromUtf8(header.Footer));
}

void TfrmHeader::SetComments(const QString& text) {
    restoringComments_ = true;
    // With the flag set, memCommentsChange skips the width check, so loaded comments are accepted
    // as they are, even when too wide.
    memComments->setPlainText(text);
    restoringComments_ = false;
    RememberComments();
}

void TfrmHeader::RememberComments() {
    acceptedComments_ = memComments->toPlainText();
    acceptedCaret_ = memComments->textCursor().position();
}

std::vector<std::string> TfrmHeader::CommentLines() const {
    // Qualified so it calls the free function and not this member, which has the same name.
    return ::veltro::CommentLines(Utf8(memComments->toPlainText()));
}

void TfrmHeader::CopyToDocument(TfrmChildForm* document) const {
    if (document == nullptr)
        return;
    document->Project.Header = FieldsHeader();
}

void TfrmHeader::LoadFromDocument(TfrmChildForm* document) {
    if (document == nullptr) {
        // Without a document the last confirmed texts are shown; the comments stay as they are.
        ReportHeader header = FieldsHeader();
        LoadHeaderSettings(*app_.Settings, HeaderSettings::LastConfirmed, header);
        ShowHeaderFields(header);
        return;
    }
    const ReportHeader& header = document->Project.Header;
    ShowHeaderFields(header);
    QStringList lines;
    for (const std::string& line : header.Comments)
        lines << FromUtf8(line);
    // Lines are joined with "\n"; an empty list gives an empty text.
    SetComments(lines.join('\n'));
}

void TfrmHeader::FillIdentity(TfrmChildForm* document) {
    const InstrumentIdentity identity =
        document != nullptr ? document->Project.Identity : InstrumentIdentity{};
    edtType->setText(FromUtf8(identity.InstrName));
    edtCode->setText(FromUtf8(identity.Model));
    edtSerNo->setText(FromUtf8(identity.SerialNumber));
    // The firm data may span lines; the field shows them side by side.
    edtProducer->setText(ControlCharactersToBlanks(FromUtf8(identity.FirmData), false));
}

QDate TfrmHeader::ReportDate() const {
    return dtpDate->date();
}

void TfrmHeader::edtFooterChange() {
    // Runs only on user edits, since it is connected to textEdited. Control characters are blanked
    // first, and the footer is then fitted to the footer band width.
    const QString typed = edtFooter->text();
    const QString cleaned = ControlCharactersToBlanks(typed, false);
    const FooterTyping fit = FitFooterWhileTyping(Utf8(cleaned), measureFooter_, page_.FooterBandWidth());
    // When nothing was cut and nothing was blanked, the text is left alone, and with it the caret
    // and the undo history.
    if (!fit.Shortened && cleaned == typed)
        return;
    const QSignalBlocker blocker(edtFooter);
    const int caret = edtFooter->cursorPosition();
    edtFooter->setText(FromUtf8(fit.Footer));
    // When text was cut, the caret goes to the end and the beep tells the user. After a blank-only
    // change the caret stays where it was.
    if (fit.Shortened) {
        edtFooter->end(false);
        Beep();
    } else {
        edtFooter->setCursorPosition(caret);
    }
}

void TfrmHeader::memCommentsChange() {
    if (restoringComments_)
        return;
    const QString typed = memComments->toPlainText();
    const QString cleaned = ControlCharactersToBlanks(typed, true);
    // The fit is judged on the cleaned text, with newlines kept as line breaks.
    const bool fits = CommentTextFitsWhileTyping(Utf8(cleaned), measureComment_, page_.SummaryBandWidth());
    // A text that was already too much (read from an older file) may still be edited down.
    const bool acceptedFits =
        CommentTextFitsWhileTyping(Utf8(acceptedComments_), measureComment_, page_.SummaryBandWidth());
    // Refused only when the new text is too much and the accepted one was not. For example, a
    // character typed past the band width restores the accepted text, puts the caret back at
    // acceptedCaret_ and beeps.
    if (!fits && acceptedFits) {
        restoringComments_ = true;
        memComments->setPlainText(acceptedComments_);
        QTextCursor caret = memComments->textCursor();
        // Clamped to the restored text's length, in case the recorded caret lies beyond it.
        caret.setPosition(std::min(acceptedCaret_, static_cast<int>(acceptedComments_.size())));
        memComments->setTextCursor(caret);
        restoringComments_ = false;
        Beep();
        return;
    }
    // Blanking happens only after the change has passed the width check. The caret keeps its
    // place, clamped to the cleaned text.
    if (cleaned != typed) {
        const int position = memComments->textCursor().position();
        restoringComments_ = true;
        memComments->setPlainText(cleaned);
        QTextCursor caret = memComments->textCursor();
        caret.setPosition(std::min(position, static_cast<int>(cleaned.size())));
        memComments->setTextCursor(caret);
        restoringComments_ = false;
    }
    // The text that now stands becomes the one a later refused change goes back to.
    RememberComments();
}

void TfrmHeader::btnLoadDefaultClick() {
    // The current fields are the starting values for LoadHeaderSettings. The comments are emptied,
    // not loaded.
    ReportHeader header = FieldsHeader();
    LoadHeaderSettings(*app_.Settings, HeaderSettings::Defaults, header);
    ShowHeaderFields(header);
    SetComments(QString());
}

void TfrmHeader::btnSaveDefaultClick() {
    // Stores the current fields as the defaults; the dialog stays open and the document is not
    // touched.
    SaveHeaderSettings(*app_.Settings, HeaderSettings::Defaults, FieldsHeader());
}

void TfrmHeader::btnOKClick() {
    // Read once and used for the comparison, the print check and the last-confirmed settings.
    const ReportHeader confirmed = FieldsHeader();
    if (document_ != nullptr) {
        // Any change of the stored header, the comments included, is a change of the document: closing it
        // then asks before the header edits are dropped.
        if (!(document_->Project.Header == confirmed))
            document_->Modified = true;
        // Writes the fields to the document even when the print check below finds a problem.
        CopyToDocument(document_);
    }
    const HeaderPrintCheck check =
        CheckHeaderForPrint(confirmed.Footer, confirmed.Comments, measureFooter_, page_.FooterBandWidth(),
                            measureComment_, page_.SummaryBandWidth());
    // When there is a message, it is shown and the last-confirmed settings keep their old texts.
    // The document still gets the new ones, and the dialog still closes as accepted.
    if (check.Message)
        app_.Messages->Information(Tr(*check.Message));
    else
        SaveHeaderSettings(*app_.Settings, HeaderSettings::LastConfirmed, confirmed);
    accept();
}

void TfrmHeader::btnCancelClick() {
    // Goes through reject, so the Cancel button, Esc and the window's close share the same reload.
    reject();
}

void TfrmHeader::reject() {
    // Edits made in the dialog are dropped: the fields show the document's header (or the settings) again.
    LoadFromActiveDocument();
    QDialog::reject();
}

void TfrmHeader::LoadFromActiveDocument() {
    // With a null document_, the fields get the last confirmed settings and the comments stay as
    // they are.
    LoadFromDocument(document_);
}

}  // namespace veltro
