// Copy on a real X display: the whole text of a large table reaches another program through the
// clipboard, its characters and CR LF line ends intact. Runs under xvfb-run with the xcb platform; xclip
// reads the clipboard while the test's event loop answers its request.
#include <QApplication>
#include <QProcess>
#include <QTest>

#include "core/results/table/results_table.h"
#include "gui/app/main_form.h"
#include "gui/app/startup.h"
#include "gui/results/results_grid.h"
#include "gui/structure/child_form.h"
#include "gui_test_support.h"

using namespace veltro;
using namespace veltro::testing;

class TestX11Clipboard : public QObject {
    Q_OBJECT

  private slots:
    void copyOfALargeTableReachesAnotherProgramWhole();
};

// A room of measurements whose lines hold characters outside ASCII; one line carries a NUL, which the copy
// leaves out.
ItemTree LargeTree() {
    ItemTree tree("All");
    TStructItemData room;
    room.Type = 5;
    room.Name = "Raum ÿ Nord";
    TItemsData& group = tree.AddChild(tree.Root(), room);
    for (int i = 0; i < 2000; ++i) {
        TStructItemData item;
        item.Type = 23;
        item.Name = "Socket " + std::to_string(i);
        item.ResText = {"X#PD12.03.2026  10:15", "X#PR#L1Insulation Ω °C ÿ " + std::to_string(i),
                        "X#PR#L2R: 1.5 MΩ at 23 °C", "X#PR#L3Uiso: 500 V ÿ",
                        std::string("X#PR#L3Note: a\0b", 16)};
        item.ResultCount = 1;
        tree.AddChild(group, item);
    }
    return tree;
}

void TestX11Clipboard::copyOfALargeTableReachesAnotherProgramWhole() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    auto app = MakeTestContext();
    auto form = StartVeltro(*app);
    form->show();
    form->CreateDocument("/data/Large.VTO", QString());
    TfrmChildForm* document = form->ActiveDocument();
    document->SetTree(LargeTree());
    document->SetDetail(DetailLevel::Full, true);
    document->SelectItem(*document->Tree().Root().Child(0));

    TResultsGrid* grid = document->sgResults;
    grid->SelectAll();
    grid->CopySelection();
    const ResultsTable& table = document->Results();
    const std::string expected = CopyTableRectangle(table, 1, table.RowCount() - 1, 0, 1);
    QVERIFY(expected.find("Note: ab\r\n") != std::string::npos);
    QVERIFY(QString::fromStdString(expected).size() > 120010);

    QProcess xclip;
    xclip.start("xclip", {"-selection", "clipboard", "-o"});
    QVERIFY(xclip.waitForStarted());
    // The event loop runs while xclip waits, so this program answers xclip's request.
    QVERIFY(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 20000));
    QCOMPARE(xclip.exitCode(), 0);
    const QByteArray pasted = xclip.readAllStandardOutput();
    QCOMPARE(pasted.size(), qsizetype(expected.size()));
    QVERIFY(pasted == QByteArray::fromStdString(expected));
}

QTEST_MAIN(TestX11Clipboard)
#include "x11_clipboard_test.moc"
