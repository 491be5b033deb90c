// The printed results report of a large download: 20 000 measurement items under the root with "SUB
// Items" at the full detail level, laid out for A4 and written as a PDF file page by page. Reported per
// measurement, with the page count and the peak memory of the process, next to a walk over the same
// items as the baseline.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryFile>

#include "bench/large_download.h"
#include "core/results/table/results_table.h"
#include "paint/results_report.h"

namespace veltro {
namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

ReportContents Contents() {
    ReportHeader header;
    header.Operator1 = "J. Meier";
    header.TestSite1 = "Factory";
    header.Footer = "Elektro Muster GmbH";
    header.Comments = {"All circuits tested."};
    return {header, {"Installation tester", "KT 850", "12345678", "Veltro"}, "17.05.2024", "", 0};
}

void BM_BaselineWalkOverItems(benchmark::State& state) {
    ItemTree& tree = Download();
    for (auto _ : state) {
        std::size_t lines = 0;
        for (const TItemsData* node : tree.DepthFirst())
            lines += node->Data.ResText.size();
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_BaselineWalkOverItems)->Unit(benchmark::kMillisecond);

void BM_LayOutReport(benchmark::State& state) {
    ResultsTable table;
    table.Refresh(&Download().Root(), DetailLevel::Full, true);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    SetReportPageLayout(writer);
    int pages = 0;
    for (auto _ : state) {
        ReportPages report = MakeResultsReport(BenchRenderer(), table, Contents());
        report.LayOut(writer, ReportFrame(writer));
        pages = report.PageCount();
    }
    state.counters["pages"] = pages;
    state.counters["s_per_measurement"] = benchmark::Counter(
        kMeasurementItems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayOutReport)->Unit(benchmark::kMillisecond);

void BM_WriteReportPdf(benchmark::State& state) {
    ResultsTable table;
    table.Refresh(&Download().Root(), DetailLevel::Full, true);
    int pages = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        // A file, as the command line writes, so the pages written do not stay in memory.
        QTemporaryFile file;
        file.open();
        QPdfWriter writer(&file);
        writer.setResolution(600);
        SetReportPageLayout(writer);
        ReportPages report = MakeResultsReport(BenchRenderer(), table, Contents());
        report.LayOut(writer, ReportFrame(writer));
        PaintReport(writer, report);
        pages = report.PageCount();
        bytes = file.size();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["s_per_measurement"] = benchmark::Counter(
        kMeasurementItems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_WriteReportPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace veltro

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
