/*
 * Passes each batch of runs on to the console report while keeping one time per benchmark name,
 * which PrintRatio later divides. The benchmarks must therefore have run before a ratio is
 * printed.
 */
#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
  benchmark::ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.error_occurred || run.time_unit != benchmark::kNanosecond) {
      continue;
    }
    const std::string name = run.run_name.str();
    const bool isMinimum = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
    // Looking up an unseen name inserts false, so single runs are stored, the latest replacing the
    // one before, until a "min" aggregate arrives; from then on only another minimum replaces it.
    const bool isSingle = run.run_type == Run::RT_Iteration && !fromMinimum_[name];
    if (isMinimum || isSingle) {
      nanoseconds_[name] = run.GetAdjustedRealTime();
      fromMinimum_[name] = isMinimum;
    }
  }
}

bool RatioReporter::PrintRatio(const std::string& slow, const std::string& fast,
                               std::optional<double> limit) const {
  const auto slowTime = nanoseconds_.find(slow);
  const auto fastTime = nanoseconds_.find(fast);
  if (slowTime == nanoseconds_.end() || fastTime == nanoseconds_.end()) {
    std::printf("%s / %s: not measured in this run\n", slow.c_str(), fast.c_str());
    return false;
  }
  const double ratio = slowTime->second / fastTime->second;
  std::printf("%s / %s = %.1f ns / %.1f ns = %.2fx", slow.c_str(), fast.c_str(), slowTime->second,
              fastTime->second, ratio);
  if (!limit) {
    std::printf("\n");
    return true;
  }
  // Reaching the limit exactly still counts: 30 ns against 2 ns is 15.0 and meets a goal of 15.
  const bool met = ratio <= *limit;
  std::printf(" (goal at most %.1fx: %s)\n", *limit, met ? "met" : "NOT met");
  return met;
}
