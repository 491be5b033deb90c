#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <type_traits>

namespace veltro {

// The main function of a benchmark program that needs a Qt application of kind `Application`
// (QCoreApplication, QGuiApplication or QApplication); the window system ones run on the offscreen platform.
template <typename Application>
int RunBenchmarks(int argc, char** argv) {
    if constexpr (!std::is_same_v<Application, QCoreApplication>)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace veltro
