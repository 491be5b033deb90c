// The language dialog: the list from Veltro_Main.ini, the preselection and
// what choosing another language stores.
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui/app/language_dialog.h"
#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui_test_support.h"

using namespace veltro;
using namespace veltro::testing;

// Each case writes its own Veltro_Main.ini into a fresh temporary folder, copies the English and
// German files beside it and starts the program on that folder.
class TestLanguageDialog : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void missingFileDropsLanguageAndShiftsIndices();
    void unknownActiveLanguageOffersEnglishOnly();
    void choosingAnotherLanguageTakesEffectNextStart();

  private:
    // A program folder whose list names a language without its file between
    // English and German.
    void WriteProgramFolder(const QByteArray& mainIni);
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestLanguageDialog::init() {
    dir_ = std::make_unique<QTemporaryDir>();
}

void TestLanguageDialog::WriteProgramFolder(const QByteArray& mainIni) {
    QFile file(dir_->filePath("Veltro_Main.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(mainIni);
    file.close();
    // Only these two language files exist there, so any other file the list names is missing.
    for (const char* name : {"English.ini", "Deutsch.ini"})
        QVERIFY(QFile::copy(StagedProgramDir() + "/" + name, dir_->filePath(name)));
}

// Each radio button is named after its section, so the result reads like ENGLISH, DEUTSCH.
static QStringList Choices(const TfrmLanguage& dialog) {
    QStringList names;
    for (QRadioButton* button : dialog.rgLang->findChildren<QRadioButton*>())
        names << button->objectName();
    return names;
}

void TestLanguageDialog::missingFileDropsLanguageAndShiftsIndices() {
    // SLOVENSKO names a file absent from the folder and ELSEWHERE one outside it; neither is
    // offered below.
    WriteProgramFolder(
        "[Veltro]\r\nVersion=11.10\r\n[ENGLISH]\r\nfile=English.ini\r\ndispname=English\r\n"
        "[SLOVENSKO]\r\nfile=Slovensko.ini\r\ndispname=Slovensko\r\n"
        "[DEUTSCH]\r\nfile=Deutsch.ini\r\ndispname=Deutsch\r\n"
        "[ELSEWHERE]\r\nfile=../English.ini\r\ndispname=Elsewhere\r\n");
    auto app = MakeTestContext(dir_->path());
    app->Settings->WriteString("Language", "ENGLISH");
    // Index 1 is the second listed section, SLOVENSKO, whose file is absent.
    app->Settings->WriteInt("LangIndex", 1);
    auto form = StartVeltro(*app);
    QVERIFY(form);
    TfrmLanguage& dialog = *form->LanguageDialog();
    QCOMPARE(Choices(dialog), (QStringList{"ENGLISH", "DEUTSCH"}));

    // The stored index now points at German, the second choice left.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(dialog.rgLang->findChild<QRadioButton*>("DEUTSCH")->isChecked());
        dialog.reject();
    });
    form->mmConfigLanguageClick();
}

void TestLanguageDialog::unknownActiveLanguageOffersEnglishOnly() {
    WriteProgramFolder("[Veltro]\r\n[ENGLISH]\r\nfile=English.ini\r\ndispname=English\r\n");
    auto app = MakeTestContext(dir_->path());
    // KLINGON is not among the sections.
    app->Settings->WriteString("Language", "KLINGON");
    auto form = StartVeltro(*app);
    QVERIFY(form);
    const TfrmLanguage& dialog = *form->LanguageDialog();
    QCOMPARE(Choices(dialog), QStringList{"ENGLISH"});
    // An error message from English.ini is shown and English is the only choice, captioned from
    // the same file.
    QVERIFY(Messages(*app).Shown.contains(LanguageFileText(dir_->path(), "English.ini", "msgLangError_30")));
    QCOMPARE(dialog.rgLang->findChild<QRadioButton*>("ENGLISH")->text(),
             LanguageFileText(dir_->path(), "English.ini", "rgLangEn_15"));
}

void TestLanguageDialog::choosingAnotherLanguageTakesEffectNextStart() {
    WriteProgramFolder(
        "[Veltro]\r\n[ENGLISH]\r\nfile=English.ini\r\ndispname=English\r\n"
        "[DEUTSCH]\r\nfile=Deutsch.ini\r\ndispname=Deutsch\r\n");
    auto app = MakeTestContext(dir_->path());
    auto form = StartVeltro(*app);
    TfrmLanguage& dialog = *form->LanguageDialog();
    // The English File title, to show below that it does not change at once.
    const QString englishCaption = form->mmFile->title();

    QTimer::singleShot(0, &dialog, [&] {
        dialog.rgLang->findChild<QRadioButton*>("DEUTSCH")->setChecked(true);
        dialog.accept();
    });
    form->mmConfigLanguageClick();
    // Accepting stores DEUTSCH and its index 1 in the two-section list.
    QCOMPARE(app->Settings->ReadInt("LangIndex").value_or(-1), 1);
    QCOMPARE(app->Settings->ReadString("Language").value_or(""), std::string("DEUTSCH"));
    // The notice is still shown in English.
    QCOMPARE(Messages(*app).Shown.last(),
             LanguageFileText(dir_->path(), "English.ini", "msgChangeLanguage_70"));
    QCOMPARE(form->mmFile->title(), englishCaption);

    // The next start is German.
    form.reset();
    // A new context gets the stored settings, so the restart reads what the dialog wrote.
    auto next = MakeTestContext(dir_->path());
    next->Settings = std::move(app->Settings);
    auto restarted = StartVeltro(*next);
    QCOMPARE(restarted->mmFile->title(), "&" + LanguageFileText(dir_->path(), "Deutsch.ini", "mmFile_15"));
}

QTEST_MAIN(TestLanguageDialog)
#include "tst_language_dialog.moc"
