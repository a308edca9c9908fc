// The entry of a benchmark that needs a Qt application (painting, sockets):
// offscreen unless told otherwise, then Google Benchmark's usual run.
#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#define OMBEX_QT_BENCHMARK_MAIN()                                                                \
  int main(int argc, char** argv) {                                                              \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QGuiApplication app(argc, argv);                                                             \
    benchmark::Initialize(&argc, argv);                                                          \
    benchmark::RunSpecifiedBenchmarks();                                                         \
    benchmark::Shutdown();                                                                       \
    return 0;                                                                                    \
  }
