#pragma once

#include <QFont>

#include "core/reports/report_widths.h"

namespace veltro {

// The printed results report's page: A4 portrait with 10 mm margins on every side, and the fonts of its
// labels. Widths are in dots of the page at `DotsPerInch`. The header dialog measures at 600 dpi; the page
// painter measures with the same fonts at its device's resolution, so what the dialog lets through fits the
// printed bands.
class ReportPageMetrics {
  public:
    static constexpr int kDefaultDotsPerInch = 600;
    static constexpr double kPageWidthMm = 210.0;
    static constexpr double kPageHeightMm = 297.0;
    static constexpr double kMarginMm = 10.0;

    explicit ReportPageMetrics(int dotsPerInch = kDefaultDotsPerInch);

    int DotsPerInch() const { return dotsPerInch_; }
    // Every band spans the page between the left and right margins; the page footer band and the summary
    // band with the comments are as wide as that.
    int BandWidth() const { return bandWidth_; }
    int FooterBandWidth() const { return bandWidth_; }
    int SummaryBandWidth() const { return bandWidth_; }

    // The report title, bold italic.
    static QFont TitleFont();
    // The captions of the title band (bold) and the values beside them; the operator and test-site lines
    // print in the value font too.
    static QFont CaptionFont();
    static QFont ValueFont();
    // The page footer label and the comment lines of the summary band.
    static QFont FooterFont();
    static QFont CommentFont();

    // Whether the system has a font to draw the report's texts in (without one, pages come out blank).
    static bool FontsAvailable();

    // The width of a text in `font` on the page, in dots.
    MeasureText Measure(const QFont& font) const;
    MeasureText MeasureFooter() const { return Measure(FooterFont()); }
    MeasureText MeasureComment() const { return Measure(CommentFont()); }

    // `dots` of the page as pixels of a device with `deviceDotsPerInch` (the screen, for widths of controls
    // that should match the page).
    int ToDevice(int dots, int deviceDotsPerInch) const;

  private:
    int dotsPerInch_;
    int bandWidth_;
};

}  // namespace veltro
