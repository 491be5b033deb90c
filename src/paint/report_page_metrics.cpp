#include "paint/report_page_metrics.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <memory>

namespace veltro {
namespace {

constexpr double kMmPerInch = 25.4;

int MmToDots(double mm, int dotsPerInch) {
    return static_cast<int>(std::lround(mm * dotsPerInch / kMmPerInch));
}

QFont ReportFont(int pointSize) {
    QFont font("Arial", pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

ReportPageMetrics::ReportPageMetrics(int dotsPerInch)
    : dotsPerInch_(dotsPerInch), bandWidth_(MmToDots(kPageWidthMm - 2 * kMarginMm, dotsPerInch)) {}

QFont ReportPageMetrics::TitleFont() {
    QFont font = ReportFont(16);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QFont ReportPageMetrics::CaptionFont() {
    QFont font = ReportFont(10);
    font.setBold(true);
    return font;
}

QFont ReportPageMetrics::ValueFont() {
    return ReportFont(10);
}

QFont ReportPageMetrics::FooterFont() {
    return ReportFont(10);
}

QFont ReportPageMetrics::CommentFont() {
    return ReportFont(10);
}

bool ReportPageMetrics::FontsAvailable() {
    // Without a font file Qt still lists its generic families but resolves a font to none, and draws no
    // text. Any fallback the system picks for the report's font will do.
    return !QFontInfo(ValueFont()).family().isEmpty();
}

MeasureText ReportPageMetrics::Measure(const QFont& font) const {
    // A one-dot picture at the page's resolution stands in for the page: font sizes in points become as
    // many dots as they take on paper. Shared so the measure stays valid wherever it is copied.
    auto page = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch_ / 0.0254));
    page->setDotsPerMeterX(dotsPerMeter);
    page->setDotsPerMeterY(dotsPerMeter);
    auto metrics = std::make_shared<QFontMetricsF>(font, page.get());
    return [page, metrics](std::string_view text) {
        const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return static_cast<int>(std::ceil(metrics->horizontalAdvance(shown)));
    };
}

int ReportPageMetrics::ToDevice(int dots, int deviceDotsPerInch) const {
    return static_cast<int>(std::lround(static_cast<double>(dots) * deviceDotsPerInch / dotsPerInch_));
}

}  // namespace veltro
