#pragma once

#include <QDialog>

class QTextBrowser;

namespace veltro {

// The guide in a window of the program: its HTML pages from the help folder with their links and
// pictures, so help works on a machine without a web browser too.
class THelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows the page `path` (a file of the help folder) and brings the window to the front.
    void ShowPage(const QString& path);

    QTextBrowser* tbPages = nullptr;
};

}  // namespace veltro
