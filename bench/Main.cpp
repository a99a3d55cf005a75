#include <unistd.h>

#include <cstdio>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

// Runs the benchmarks, then prints the two ratios the calculation is held to. Exits 0 either
// way: a missed goal is a figure to report, not a broken build.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nRatios from this run (time per call, fastest repetition):\n");
  reporter.PrintRatio("RunCompatibility/Defaults", "Kernel/SixExtendedSteps", 1.5);
  reporter.PrintRatio("CycleDistance/Portable", "CycleDistance/Hardware", 15.0);
  return 0;
}
