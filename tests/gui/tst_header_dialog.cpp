// The report header dialog offscreen: where its texts come from and go, the typing limits of comments and
// footer, and the document's modified flag.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "core/reports/header_rules.h"
#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/reports/header_dialog.h"
#include "gui/structure/child_form.h"
#include "gui_test_support.h"
#include "paint/report_page_metrics.h"

using namespace veltro;
using namespace veltro::testing;

// Each test gets a new main window with no document and a temporary folder. Refusals are counted
// through the dialog's Beep hook instead of sounding.
class TestHeaderDialog : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void withoutDocumentShowsSettingsAndOkWritesSettingsOnly();
    void headerSetupOpensTheDialogWithOrWithoutDocument();
    void cancelDropsTheEdits();
    void commentChangesThatDoNotFitAreRefused();
    void controlCharactersBecomeBlanks();
    void typedFooterIsShortenedToItsBand();
    void defaultsAreSavedAndLoaded();
    void commentOnlyEditMarksModifiedAndSurvivesSaveAndReopen();
    void tooLongFooterIsReportedAndNotStored();
    void pictureShowsHeaderAndComments();

  private:
    // Returns null when the site fixture cannot be opened; callers check this with QVERIFY.
    TfrmChildForm* OpenSite();
    // Shows the dialog without a modal loop, so a test can set controls and click buttons
    // directly. headerSetupOpensTheDialogWithOrWithoutDocument goes through the menu command
    // instead.
    void Show(TfrmChildForm* document);
    // A line of `letter` as wide as a comment line may be while it is typed.
    static QString WidestCommentLine(QChar letter);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<TfrmMainForm> form_;
    TfrmHeader* dialog_ = nullptr;
    // Number of edits the dialog refused in the current test; reset in init.
    int beeps_ = 0;
};

void TestHeaderDialog::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    app_ = MakeTestContext();
    form_ = StartVeltro(*app_);
    QVERIFY(form_);
    form_->show();
    dialog_ = form_->frmHeader;
    QVERIFY(dialog_);
    beeps_ = 0;
    // Replacing the hook lets a test tell a refused edit from an accepted one.
    dialog_->Beep = [this] { ++beeps_; };
}

void TestHeaderDialog::cleanup() {
    // Hidden before teardown so an open dialog does not outlive the test.
    if (dialog_ != nullptr)
        dialog_->hide();
    // Three No answers are queued before the form is destroyed, so any message box asked during
    // teardown is answered instead of waiting.
    Messages(*app_).Answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::No, MessageBoxes::Answer::No};
    form_.reset();
    app_.reset();
}

TfrmChildForm* TestHeaderDialog::OpenSite() {
    if (!form_->OpenFile(FixturePath("gui/site.VTO")))
        return nullptr;
    return form_->ActiveDocument();
}

void TestHeaderDialog::Show(TfrmChildForm* document) {
    dialog_->PrepareToShow(document);
    dialog_->show();
}

// Adds the letter while the measured width stays within the typing limit of the summary band. The
// result is the longest line that fits, and one more letter makes it too wide.
QString TestHeaderDialog::WidestCommentLine(QChar letter) {
    const ReportPageMetrics page;
    const MeasureText measure = page.MeasureComment();
    const int limit = BandWidthLimit(page.SummaryBandWidth(), kCommentTypingPercent);
    QString line;
    while (measure((line + letter).toStdString()) <= limit)
        line += letter;
    return line;
}

void TestHeaderDialog::withoutDocumentShowsSettingsAndOkWritesSettingsOnly() {
    SettingsStore& settings = *app_->Settings;
    // Written before the dialog is shown, because showing it loads the controls from the settings.
    settings.WriteString("Operator1", "Stored operator");
    settings.WriteString("Operator3", "Third operator");
    settings.WriteString("TestSite2", "Hall 4");
    settings.WriteString("Footer", "Stored footer");

    Show(nullptr);
    QCOMPARE(dialog_->edtOperator1->text(), QString("Stored operator"));
    QCOMPARE(dialog_->edtTestSite2->text(), QString("Hall 4"));
    QCOMPARE(dialog_->edtFooter->text(), QString("Stored footer"));
    // The third lines are never shown but carry their values.
    QVERIFY(!dialog_->edtOperator3->isVisible());
    QVERIFY(!dialog_->edtTestSite3->isVisible());
    QCOMPARE(dialog_->edtOperator3->text(), QString("Third operator"));
    // Without a document, the instrument identity fields are empty and cannot be edited.
    for (QLineEdit* identity :
         {dialog_->edtType, dialog_->edtCode, dialog_->edtSerNo, dialog_->edtProducer}) {
        QVERIFY2(identity->text().isEmpty(), qPrintable(identity->objectName()));
        QVERIFY(identity->isReadOnly());
    }
    QCOMPARE(dialog_->dtpDate->date(), QDate::currentDate());

    dialog_->edtOperator2->setText("Second operator");
    dialog_->btnOK->click();
    QVERIFY(!dialog_->isVisible());
    // OK without a document stores the edited value and keeps the untouched ones.
    QCOMPARE(settings.ReadString("Operator2").value_or("-"), std::string("Second operator"));
    QCOMPARE(settings.ReadString("Operator3").value_or("-"), std::string("Third operator"));
    QCOMPARE(settings.ReadString("Footer").value_or("-"), std::string("Stored footer"));
    // OK writes no default keys, and no document was opened along the way.
    QVERIFY(!settings.ReadString("Operator1Def"));
    QVERIFY(Messages(*app_).Shown.isEmpty());
    QCOMPARE(form_->OpenDocumentCount(), 0);
}

void TestHeaderDialog::headerSetupOpensTheDialogWithOrWithoutDocument() {
    QVERIFY(form_->mmFileHeadSetUp->isEnabled());
    // The other report commands are not built yet.
    QVERIFY(!form_->mmFilePreview->isEnabled());

    // The timer fires inside the modal loop of trigger, before trigger returns. That is why the
    // lambda can capture shownModal and operatorName by reference.
    const auto openAndConfirm = [this](const QString& operatorName) {
        bool shownModal = false;
        QTimer::singleShot(0, this, [&] {
            shownModal = QApplication::activeModalWidget() == dialog_;
            dialog_->edtOperator1->setText(operatorName);
            dialog_->btnOK->click();
        });
        form_->mmFileHeadSetUp->trigger();
        return shownModal;
    };
    QVERIFY(openAndConfirm("Without document"));
    // Without a document, OK writes the operator to the settings.
    QCOMPARE(app_->Settings->ReadString("Operator1").value_or("-"), std::string("Without document"));

    TfrmChildForm* document = OpenSite();
    QVERIFY(document);
    QVERIFY(form_->mmFileHeadSetUp->isEnabled());
    QVERIFY(openAndConfirm("With document"));
    // With a document, OK writes the operator to the project header, and the identity fields show
    // the document's instrument.
    QCOMPARE(document->Project.Header.Operator1, std::string("With document"));
    QCOMPARE(dialog_->edtType->text(), QString("Installation tester"));
    QCOMPARE(dialog_->edtCode->text(), QString("KT 850"));
    QCOMPARE(dialog_->edtSerNo->text(), QString("12345678"));
}

void TestHeaderDialog::cancelDropsTheEdits() {
    app_->Settings->WriteString("Operator1", "Stored operator");
    Show(nullptr);
    dialog_->edtOperator1->setText("Typed");
    dialog_->btnCancel->click();
    // Cancel puts the stored values back into the controls as well as leaving the settings alone.
    QCOMPARE(dialog_->edtOperator1->text(), QString("Stored operator"));
    QCOMPARE(app_->Settings->ReadString("Operator1").value_or("-"), std::string("Stored operator"));

    TfrmChildForm* document = OpenSite();
    QVERIFY(document);
    Show(document);
    QCOMPARE(dialog_->edtOperator1->text(), QString("J. Meier"));
    QCOMPARE(dialog_->memComments->toPlainText(), QString("All circuits tested."));
    dialog_->edtTestSite1->setText("Elsewhere");
    dialog_->memComments->setPlainText("Other comment");
    dialog_->btnCancel->click();
    QCOMPARE(dialog_->edtTestSite1->text(), QString("Werkstatt Nord"));
    QCOMPARE(dialog_->memComments->toPlainText(), QString("All circuits tested."));
    QCOMPARE(document->Project.Header.TestSite1, std::string("Werkstatt Nord"));
    // Cancel with a document keeps its header as it was and does not mark the document modified.
    QVERIFY(!document->Modified);
}

void TestHeaderDialog::commentChangesThatDoNotFitAreRefused() {
    Show(nullptr);
    QPlainTextEdit* memo = dialog_->memComments;
    memo->setFocus();
    QStringList lines;
    // Fills the memo with exactly the largest allowed number of lines; setPlainText of that many
    // lines is accepted without a beep.
    for (int line = 1; line <= kMaxCommentLines; ++line)
        lines << QString("Line %1").arg(line);
    const QString fourteen = lines.join('\n');
    memo->setPlainText(fourteen);
    QCOMPARE(memo->toPlainText(), fourteen);
    QCOMPARE(beeps_, 0);

    // A line break after the fourteenth line would open a fifteenth: refused, text and caret kept.
    QTextCursor caret = memo->textCursor();
    caret.setPosition(3);
    memo->setTextCursor(caret);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), fourteen);
    QCOMPARE(memo->textCursor().position(), 3);
    QCOMPARE(beeps_, 1);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), fourteen);
    QCOMPARE(beeps_, 2);
    // Typing inside a line is still possible.
    QTest::keyClicks(memo, "!");
    QCOMPARE(memo->toPlainText(), fourteen + "!");

    // Widths: a line as wide as the limit is taken, a paste making it one letter wider is refused.
    const QString widest = WidestCommentLine('W');
    // Makes sure the width limit allows a real line, not just a few letters.
    QVERIFY(widest.size() > 10);
    memo->clear();
    // Two lines whose second line is exactly at the width limit are accepted in one paste.
    QApplication::clipboard()->setText("First\n" + widest);
    memo->paste();
    QCOMPARE(memo->toPlainText(), "First\n" + widest);
    const int before = beeps_;
    QApplication::clipboard()->setText("W");
    memo->moveCursor(QTextCursor::End);
    // Pasting one more W at the end would push the second line past the limit. The paste is
    // refused, the caret stays at the end and one beep is counted.
    memo->paste();
    QCOMPARE(memo->toPlainText(), "First\n" + widest);
    QCOMPARE(memo->textCursor().position(), memo->toPlainText().size());
    QCOMPARE(beeps_, before + 1);
    // The same letter on the short first line fits.
    caret = memo->textCursor();
    // Position 5 is the end of "First", so the same paste lands on the short line and fits.
    caret.setPosition(5);
    memo->setTextCursor(caret);
    memo->paste();
    QCOMPARE(memo->toPlainText(), "FirstW\n" + widest);

    // Comments of a file written elsewhere with more lines than the memo takes can still be edited down.
    TfrmChildForm* document = OpenSite();
    QVERIFY(document);
    // Two lines more than the memo accepts. Backspace still works because it only shortens the
    // text.
    document->Project.Header.Comments.assign(kMaxCommentLines + 2, "Long list");
    Show(document);
    const int refused = beeps_;
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QCOMPARE(beeps_, refused);
    // Backspace removed the last letter of the final "Long list" line.
    QVERIFY(memo->toPlainText().endsWith("Long lis"));
}

void TestHeaderDialog::controlCharactersBecomeBlanks() {
    Show(nullptr);
    struct Case {
        QWidget* target;
        QString pasted;
        QString expected;
    };
    dialog_->memComments->clear();
    dialog_->edtOperator1->clear();
    dialog_->edtTestSite2->clear();
    // Each control character becomes a blank: "\r\n" in a line edit gives two blanks, a tab gives
    // one. In the memo, "\n" stays a line break.
    const Case cases[] = {
        {dialog_->edtOperator1, "Jan\r\nNovak", "Jan  Novak"},
        {dialog_->edtTestSite2, "Hall\t2", "Hall 2"},
        {dialog_->memComments, "Tab\there\nnext line", "Tab here\nnext line"},
    };
    for (const Case& test : cases) {
        QApplication::clipboard()->setText(test.pasted);
        // The widget type decides how the paste is done and which text is read back.
        if (auto* edit = qobject_cast<QLineEdit*>(test.target)) {
            edit->paste();
            QCOMPARE(edit->text(), test.expected);
        } else {
            static_cast<QPlainTextEdit*>(test.target)->paste();
            QCOMPARE(static_cast<QPlainTextEdit*>(test.target)->toPlainText(), test.expected);
        }
    }
}

void TestHeaderDialog::typedFooterIsShortenedToItsBand() {
    Show(nullptr);
    const ReportPageMetrics page;
    const MeasureText measure = page.MeasureFooter();
    // The footer has its own measure, band width and typing percentage, distinct from the
    // comments.
    const int limit = BandWidthLimit(page.FooterBandWidth(), kFooterTypingPercent);
    QString fitting;
    while (measure((fitting + 'M').toStdString()) <= limit)
        fitting += 'M';

    QLineEdit* footer = dialog_->edtFooter;
    footer->clear();
    footer->setFocus();
    QTest::keyClicks(footer, fitting);
    QCOMPARE(footer->text(), fitting);
    QCOMPARE(beeps_, 0);
    // The extra letter is refused with a beep, and the caret stays at the end.
    QTest::keyClicks(footer, "M");
    QCOMPARE(footer->text(), fitting);
    QCOMPARE(footer->cursorPosition(), fitting.size());
    QCOMPARE(beeps_, 1);
    // A paste in the middle is shortened from the end.
    footer->setCursorPosition(0);
    QApplication::clipboard()->setText("ab");
    footer->paste();
    QVERIFY(footer->text().startsWith("abMM"));
    QVERIFY(measure(footer->text().toStdString()) <= limit);
    QCOMPARE(beeps_, 2);
}

void TestHeaderDialog::defaultsAreSavedAndLoaded() {
    SettingsStore& settings = *app_->Settings;
    TfrmChildForm* document = OpenSite();
    QVERIFY(document);
    Show(document);
    dialog_->edtOperator2->setText("Default second");
    // Save Default writes the current control values, the document's included, under the *Def
    // keys. An empty field is stored as an empty string.
    dialog_->btnSaveDefault->click();
    QCOMPARE(settings.ReadString("Operator1Def").value_or("-"), std::string("J. Meier"));
    QCOMPARE(settings.ReadString("Operator2Def").value_or("-"), std::string("Default second"));
    QCOMPARE(settings.ReadString("FooterDef").value_or("-"), std::string("Page footer"));
    QCOMPARE(settings.ReadString("TestSite3Def").value_or("-"), std::string());
    // Saving defaults does not write the normal keys.
    QVERIFY(!settings.ReadString("Operator1"));
    dialog_->btnCancel->click();

    settings.WriteString("Operator1Def", "Default operator");
    settings.WriteString("FooterDef", "Default footer");
    Show(document);
    // Load Default fills the controls from the *Def keys. Operator2Def still holds what was saved
    // above, and the comments become empty.
    dialog_->btnLoadDefault->click();
    QCOMPARE(dialog_->edtOperator1->text(), QString("Default operator"));
    QCOMPARE(dialog_->edtOperator2->text(), QString("Default second"));
    QCOMPARE(dialog_->edtFooter->text(), QString("Default footer"));
    QVERIFY(dialog_->memComments->toPlainText().isEmpty());
    // Loading defaults changes only the controls. The document is marked modified only when OK
    // applies them.
    QVERIFY(!document->Modified);
    dialog_->btnOK->click();
    QVERIFY(document->Modified);
    QVERIFY(document->Project.Header.Comments.empty());
    QCOMPARE(document->Project.Header.Operator1, std::string("Default operator"));
    // With a document open, OK still writes the footer to the settings.
    QCOMPARE(settings.ReadString("Footer").value_or("-"), std::string("Default footer"));
}

void TestHeaderDialog::commentOnlyEditMarksModifiedAndSurvivesSaveAndReopen() {
    TfrmChildForm* document = OpenSite();
    QVERIFY(document);
    Show(document);
    dialog_->btnOK->click();
    // OK with unchanged values must not mark the document modified.
    QVERIFY2(!document->Modified, "confirming an unchanged header changes nothing");

    Show(document);
    dialog_->memComments->moveCursor(QTextCursor::End);
    QTest::keyClicks(dialog_->memComments, " Meter KT 850.");
    dialog_->btnOK->click();
    QVERIFY(document->Modified);
    // Text typed at the end of the single comment line stays in that one line.
    QCOMPARE(document->Project.Header.Comments,
             std::vector<std::string>{"All circuits tested. Meter KT 850."});

    Show(document);
    // Covers all seven line edits, the hidden third lines included, so each one's value must
    // survive saving and reopening.
    const struct {
        QLineEdit* edit;
        const char* text;
    } fields[] = {{dialog_->edtOperator1, "Op one"},      {dialog_->edtOperator2, "Op two"},
                  {dialog_->edtOperator3, "Op three"},    {dialog_->edtTestSite1, "Site one"},
                  {dialog_->edtTestSite2, "Site two"},    {dialog_->edtTestSite3, "Site three"},
                  {dialog_->edtFooter, "Footer of pages"}};
    for (const auto& field : fields)
        field.edit->setText(field.text);
    // An empty line and a line of dashes are included to test how they are written and read back.
    dialog_->memComments->setPlainText("First\n\n------\nLast");
    dialog_->btnOK->click();

    const QString path = dir_->filePath("header.VTO");
    // The queued path answers the save dialog asked by SaveDocumentAs.
    Dialogs(*app_).Paths = {path};
    QVERIFY(form_->SaveDocumentAs(*document));
    form_->mmFileCloseClick();
    QCOMPARE(form_->OpenDocumentCount(), 0);

    QVERIFY(form_->OpenFile(path));
    TfrmChildForm* reopened = form_->ActiveDocument();
    Show(reopened);
    for (const auto& field : fields)
        QCOMPARE(field.edit->text(), QString(field.text));
    // The dashes of the section end get a blank behind them, so the comments after them are kept.
    QCOMPARE(dialog_->memComments->toPlainText(), QString("First\n\n------ \nLast"));
    // Opening the saved file leaves the document unmodified.
    QVERIFY(!reopened->Modified);
}

void TestHeaderDialog::tooLongFooterIsReportedAndNotStored() {
    SettingsStore& settings = *app_->Settings;
    settings.WriteString("Footer", "Stored footer");
    TfrmChildForm* document = OpenSite();
    QVERIFY(document);
    // A footer from a file written elsewhere, too wide for the page: shown whole, not cut while loading.
    const std::string tooLong(400, 'M');
    // 400 letters is far wider than the footer band.
    document->Project.Header.Footer = tooLong;
    Show(document);
    QCOMPARE(dialog_->edtFooter->text().toStdString(), tooLong);
    // Loading the footer is not a typed edit, so nothing is refused.
    QCOMPARE(beeps_, 0);
    dialog_->edtOperator1->setText("Changed");
    dialog_->btnOK->click();

    QCOMPARE(Messages(*app_).Shown,
             QStringList{LanguageFileText(StagedProgramDir(), "English.ini", "msgFooterLong_35")});
    // When the footer is too long, OK writes no settings at all: neither the footer nor the
    // changed operator.
    QCOMPARE(settings.ReadString("Footer").value_or("-"), std::string("Stored footer"));
    QVERIFY(!settings.ReadString("Operator1"));
    // The document keeps what the dialog showed.
    QCOMPARE(document->Project.Header.Operator1, std::string("Changed"));
    QCOMPARE(document->Project.Header.Footer, tooLong);
}

void TestHeaderDialog::pictureShowsHeaderAndComments() {
    TfrmChildForm* document = OpenSite();
    QVERIFY(document);
    document->Project.Header.Comments = {"Installation checked on site.", "Second line of the comments.",
                                         "Third line."};
    Show(document);
    QVERIFY(QTest::qWaitForWindowExposed(dialog_));
    // SavePicture returns the path of the saved file, which is read back for the pixel checks.
    const QString path = SavePicture(*dialog_, "header_dialog.png");
    const QImage picture(path);
    QVERIFY(!picture.isNull());

    // The dialog fits the screen.
    const int screenLimit = static_cast<int>(std::lround(0.92 * dialog_->screen()->geometry().height()));
    QVERIFY2(picture.height() <= screenLimit, qPrintable(QString::number(picture.height())));

    // Inside the memo: dark text on the rows of the three comment lines, none on the row of a fourth.
    const QRect memo(dialog_->memComments->viewport()->mapTo(dialog_, QPoint(0, 0)),
                     dialog_->memComments->viewport()->size());
    const int lineHeight = dialog_->memComments->fontMetrics().lineSpacing();
    const auto darkPixelsInRow = [&](int line) {
        int dark = 0;
        // A text row starts at the viewport top, plus the document margin, plus one line spacing
        // per earlier row. With a margin of 4 and a spacing of 16, row 2 starts 36 pixels below
        // the viewport top.
        const int top = memo.top() + dialog_->memComments->document()->documentMargin() + line * lineHeight;
        // Stops at the memo's bottom, so a row that is cut off is scanned only as far as the memo.
        for (int y = top; y < top + lineHeight && y < memo.bottom(); ++y) {
            for (int x = memo.left(); x < memo.right(); ++x) {
                // A gray level below 100 counts as text.
                if (qGray(picture.pixel(x, y)) < 100)
                    ++dark;
            }
        }
        return dark;
    };
    QVERIFY(memo.bottom() < picture.height());
    for (int line = 0; line < 3; ++line)
        QVERIFY2(darkPixelsInRow(line) > 10, qPrintable(QString("comment line %1").arg(line + 1)));
    // Row index 4 lies below the three comment lines and must hold no dark pixels.
    QCOMPARE(darkPixelsInRow(4), 0);
    // The identity fields show the document's instrument.
    QCOMPARE(dialog_->edtType->text(), QString("Installation tester"));
    QVERIFY(dialog_->edtType->isVisible());
}

QTEST_MAIN(TestHeaderDialog)
#include "tst_header_dialog.moc"
