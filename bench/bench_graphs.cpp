// The resistance graph of a long recording: painting 100 000 points into a 1000 × 600 picture, reported
// as the median and as a ratio to the same chart with 1 000 points; a cursor move over the cached picture
// of a chart on the screen; and the decimation alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/bench_main.h"
#include "core/graphs/decimation.h"
#include "core/graphs/resistance_graph.h"
#include "gui/graphs/chart_widget.h"
#include "paint/chart_painter.h"

namespace veltro {
namespace {

constexpr int kWidth = 1000, kHeight = 600;

// An insulation recording of `count` points over 10 hours, rising and noisy, with over-range stretches.
TGraphData Recording(int count) {
    TGraphData data;
    data.FunctionCode = 2;
    data.Rlo = 1e5;
    data.Rhi = 1e12;
    data.Rnom = 5e11;
    data.RScale = "LOG";
    data.ULow = data.UHigh = 5000;
    data.TEnd = 36000;
    data.Points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double time = data.TEnd * i / count;
        const double noise = 1 + 0.05 * std::sin(i * 12.9898);
        const double r = (i / 997) % 10 == 3 ? 2e37 : 2e10 + 3.8e11 * (1 - std::exp(-time / 5000)) * noise;
        data.Points.push_back({5000, r, time});
    }
    return data;
}

double PaintMilliseconds(const Chart& chart, QImage& image) {
    const auto start = std::chrono::steady_clock::now();
    QPainter painter(&image);
    PaintChart(painter, QRectF(image.rect()), chart);
    painter.end();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_PaintRecording(benchmark::State& state) {
    const Chart chart = PrepareResistanceGraph(Recording(static_cast<int>(state.range(0))), false).Content;
    const Chart baseline = PrepareResistanceGraph(Recording(1000), false).Content;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> baselineTimes;
    for (int i = 0; i < 21; ++i)
        baselineTimes.push_back(PaintMilliseconds(baseline, image));
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(PaintMilliseconds(chart, image));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["median_ms"] = Median(times);
    state.counters["ratio_to_1000_points"] = Median(times) / Median(baselineTimes);
}
BENCHMARK(BM_PaintRecording)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CursorMove(benchmark::State& state) {
    ChartWidget chart;
    chart.resize(kWidth, kHeight);
    chart.SetChart(PrepareResistanceGraph(Recording(100000), false).Content);
    QImage screen(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    chart.render(&screen);  // paints the cached picture once
    double time = 0;
    for (auto _ : state) {
        time = std::fmod(time + 37, 36000);
        chart.SetCursor(ChartCursor{time, std::nullopt});
        // The widget's paint: the cached picture and the cursor over it.
        chart.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_CursorMove)->Unit(benchmark::kMicrosecond);

void BM_Decimate(benchmark::State& state) {
    const Chart chart = PrepareResistanceGraph(Recording(100000), false).Content;
    const std::vector<ChartPoint>& points = chart.Series[kResistanceSeries].Points;
    for (auto _ : state) {
        std::vector<ChartPoint> kept = Decimate(points, 0, 36000, kWidth);
        benchmark::DoNotOptimize(kept.data());
    }
}
BENCHMARK(BM_Decimate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltro

int main(int argc, char** argv) {
    return veltro::RunBenchmarks<QApplication>(argc, argv);
}
