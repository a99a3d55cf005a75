#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// The console report, plus the time per iteration of each benchmark, so that the ratios come
// from one and the same run. With repetitions the fastest one counts.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using benchmark::ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& reports) override;

  // Prints "slow / fast = ratio", and with a limit whether the goal of at most that is met;
  // false when it is not, or when either benchmark did not run.
  bool PrintRatio(const std::string& slow, const std::string& fast,
                  std::optional<double> limit = std::nullopt) const;

 private:
  std::map<std::string, double> nanoseconds_;
  std::map<std::string, bool> fromMinimum_;
};
