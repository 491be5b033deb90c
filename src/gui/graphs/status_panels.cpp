/*
 * Lays the panels side by side with no gaps, then a stretch, so unused width collects at the
 * right.
 */
#include "gui/graphs/status_panels.h"

#include <QHBoxLayout>

namespace veltro {

StatusPanels::StatusPanels(std::initializer_list<int> widths, std::optional<int> spacer, QWidget* parent)
    : QWidget(parent), spacer_(spacer) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int width : widths) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(width);
        layout->addWidget(panel);
        panels_.push_back(panel);
    }
    layout->addStretch();
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (spacer_)
        Panel(*spacer_)->setFixedWidth(std::max(0, width() - 4 * Panel(0)->width()));
}

}  // namespace veltro
