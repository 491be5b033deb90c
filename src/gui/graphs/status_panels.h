#pragma once

#include <QLabel>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <vector>

namespace veltro {

// A status bar of fixed-width panels below a chart. An optional spacer panel takes the bar's width minus
// four times the first panel's, so the panels after it keep to the right edge.
class StatusPanels : public QWidget {
  public:
    StatusPanels(std::initializer_list<int> widths, std::optional<int> spacer, QWidget* parent);

    template <typename Texts>
    void SetTexts(const Texts& texts) {
        int i = 0;
        for (const auto& text : texts)
            Panel(i++)->setText(QString::fromStdString(text));
    }
    QLabel* Panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::vector<QLabel*> panels_;
    std::optional<int> spacer_;
};

}  // namespace veltro
