#include <unistd.h>

#include <cstdio>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

// Runs the benchmarks, then prints ratios from the same run: a run against the bare steps, to
// see a change in its cost; the software format against the hardware's, one cycle per call,
// which is held to a goal; and the same for the six at once, as a run computes them. Exits 0
// either way: a missed goal is a figure to report, not a broken build.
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
  reporter.PrintRatio("RunCompatibility/Defaults", "Kernel/SixExtendedSteps");
  reporter.PrintRatio("CycleDistance/Software", "CycleDistance/LongDouble", 15.0);
  reporter.PrintRatio("CycleDistances/Software", "CycleDistances/LongDouble");
  return 0;
}
