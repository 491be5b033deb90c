// The printed results report of a large download: 20 000 measurement items under the root with "SUB
// Items" at the full detail level, laid out for A4 and written as a PDF file page by page. Reported per
// measurement, with the page count and the peak memory of the process, next to a walk over the same
// items as the baseline. Then the PDF report route: the description, and the whole route through the
// report program for a small site of 50 measurement items and for the large download.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "bench/bench_main.h"
#include "bench/large_download.h"
#include "core/reports/report_description.h"
#include "core/results/table/results_table.h"
#include "paint/results_report.h"
#include "platform/pdf_report_route.h"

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

std::string Description(ItemTree& tree) {
    ResultsTable table;
    table.Refresh(&tree.Root(), DetailLevel::Full, true);
    const ReportContents contents = Contents();
    return WriteReportDescription(
        DescribeReport(contents.Header, contents.Identity, contents.Date.toStdString(), table));
}

void BM_DescribeReport(benchmark::State& state) {
    ResultsTable table;
    table.Refresh(&Download().Root(), DetailLevel::Full, true);
    const ReportContents contents = Contents();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = WriteReportDescription(
                    DescribeReport(contents.Header, contents.Identity, contents.Date.toStdString(), table))
                    .size();
    }
    state.counters["description_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["s_per_measurement"] = benchmark::Counter(
        kMeasurementItems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DescribeReport)->Unit(benchmark::kMillisecond);

// The whole route of Print PRO Report to PDF: description, the report program, publishing.
void RunRoute(benchmark::State& state, ItemTree& tree, int measurementItems) {
    const std::string description = Description(tree);
    QTemporaryDir published;
    PdfReportRoute route(VELTRO_REPORT_PROGRAM, {published.filePath("ExportForPDFPrint.pdf"),
                                                 published.filePath("ExportForPDFPrint.txt")});
    for (auto _ : state) {
        if (route.Run(description, [] { return true; }).Ended != PdfReportOutcome::Result::Published)
            state.SkipWithError("the report program made no PDF");
    }
    state.counters["s_per_measurement"] = benchmark::Counter(
        measurementItems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PdfReportRouteSmallSite(benchmark::State& state) {
    RunRoute(state, SmallDownload(), kSmallMeasurementItems);
}
BENCHMARK(BM_PdfReportRouteSmallSite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_PdfReportRouteLargeDownload(benchmark::State& state) {
    RunRoute(state, Download(), kMeasurementItems);
}
BENCHMARK(BM_PdfReportRouteLargeDownload)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace veltro

int main(int argc, char** argv) {
    return veltro::RunBenchmarks<QGuiApplication>(argc, argv);
}
