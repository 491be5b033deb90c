// The text export of a large download: the root with "SUB Items" over 20 000 measurement items (80 000
// records), once in the core (the file's bytes) and once as a whole veltro-cli export run (reading the
// project, exporting, writing the file). The baseline of both writes the same bytes to a file.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

#include "bench/bench_main.h"
#include "bench/large_download.h"
#include "core/export/export_writer.h"
#include "core/model/project.h"
#include "core/structure/project_writer.h"
#include "platform/qt_code_page.h"
#include "platform/save_file.h"

namespace veltro {
namespace {

const QtCodePageConverter& Windows1252() {
    static const QtCodePageConverter converter(kDefaultCodePage);
    return converter;
}

std::string ExportBytes(ResultsTable& table) {
    table.Refresh(&Download().Root(), DetailLevel::Full, true);
    const InstrumentIdentity identity{"KT 850", "Installation tester", "12345678", ""};
    return ExportFileBytes({table, identity, ""}, ExportFormat{}, Windows1252());
}

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

void BM_BaselineWriteTheBytes(benchmark::State& state) {
    ResultsTable table;
    const std::string bytes = ExportBytes(table);
    const QString path = Folder().filePath("baseline.txt");
    for (auto _ : state)
        SaveFileBytes(path, bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BaselineWriteTheBytes)->Unit(benchmark::kMillisecond);

void BM_ExportInTheCore(benchmark::State& state) {
    ResultsTable table;
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportBytes(table));
}
BENCHMARK(BM_ExportInTheCore)->Unit(benchmark::kMillisecond);

// The project file of the download, for the command line to read.
QString ProjectFile() {
    static const QString path = [] {
        ProjectData project;
        project.Tree = MakeDownload(kMeasurementItems);
        const QString file = Folder().filePath("download.VTO");
        SaveFileBytes(file, WriteProject(project, Windows1252()).Bytes);
        return file;
    }();
    return path;
}

void BM_CommandLineExport(benchmark::State& state) {
    const QString project = ProjectFile();
    const QString cli = QDir(QCoreApplication::applicationDirPath()).filePath("../Veltro/veltro-cli");
    for (auto _ : state) {
        QProcess run;
        run.start(cli, {"--settings", Folder().filePath("cli.ini"), "export", project, "--sub", "--out",
                        Folder().filePath("cli.txt")});
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            state.SkipWithError("veltro-cli export failed");
    }
}
BENCHMARK(BM_CommandLineExport)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace veltro

int main(int argc, char** argv) {
    return veltro::RunBenchmarks<QCoreApplication>(argc, argv);
}
