#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "CycleDistance.h"
#include "DistanceSteps.h"
#include "Exception.h"
#include "RunCompatibility.h"
#include "SoftwareExtended.h"
#include "StrToInt.h"

namespace {

// Each benchmark also reports its fastest repetition, the figure the ratios use: on a shared
// machine a disturbed repetition only ever comes out slower.
void WithMinimum(benchmark::internal::Benchmark* benchmark) {
  benchmark->ComputeStatistics("min", [](const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
  });
}

// Day, month and year of partner 1, then of partner 2, as the fields hold them.
using FieldTexts = std::array<std::string_view, 6>;

// The window's default texts; their dates lie 1748 days apart.
constexpr FieldTexts Defaults = {"08", "02", "1955", "22", "11", "1959"};
constexpr double DefaultDifference = 1748;

void RunOn(benchmark::State& state, FieldTexts texts) {
  for (auto _ : state) {
    // The texts may change between calls as far as the compiler knows.
    for (std::string_view& text : texts) {
      benchmark::DoNotOptimize(text);
    }
    RunOutcome outcome =
        RunCompatibility(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
    benchmark::DoNotOptimize(outcome);
    benchmark::ClobberMemory();
  }
}

void RunOnError(benchmark::State& state, FieldTexts texts) {
  for (auto _ : state) {
    for (std::string_view& text : texts) {
      benchmark::DoNotOptimize(text);
    }
    try {
      benchmark::DoNotOptimize(
          RunCompatibility(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]));
      state.SkipWithError("the texts were accepted");
      break;
    } catch (const Exception& error) {
      benchmark::DoNotOptimize(error.Message().data());
    }
  }
}

BENCHMARK_CAPTURE(RunOn, Defaults, Defaults)->Name("RunCompatibility/Defaults")->Apply(WithMinimum);
BENCHMARK_CAPTURE(RunOn, EqualDates, FieldTexts{"8", "2", "1955", "8", "2", "1955"})
    ->Name("RunCompatibility/EqualDates")
    ->Apply(WithMinimum);
BENCHMARK_CAPTURE(RunOnError, ConvertError, FieldTexts{"08", "02", "1955", "22", "11", "1959 "})
    ->Name("RunCompatibility/ConvertError")
    ->Apply(WithMinimum);
BENCHMARK_CAPTURE(RunOnError, MonthError, FieldTexts{"08", "02", "1955", "22", "13", "1959"})
    ->Name("RunCompatibility/MonthError")
    ->Apply(WithMinimum);

void ConvertDefaults(benchmark::State& state) {
  FieldTexts texts = Defaults;
  for (auto _ : state) {
    for (std::string_view& text : texts) {
      benchmark::DoNotOptimize(text);
      benchmark::DoNotOptimize(StrToInt(text));
    }
  }
}
BENCHMARK(ConvertDefaults)->Name("StrToInt/SixDefaultTexts")->Apply(WithMinimum);

// One cycle per call, out of line as a library entry point is, in each extended format.
template <typename Format>
[[gnu::noinline]] double OneCycle(std::int32_t cycle, double difference) {
  return CycleDistanceIn<Format>(cycle, difference);
}

// All six cycles, one call each.
template <double (*Distance)(std::int32_t, double)>
void SixCalls(benchmark::State& state) {
  double difference = DefaultDifference;
  for (auto _ : state) {
    benchmark::DoNotOptimize(difference);
    for (std::int32_t cycle = 1; cycle <= CycleCount; ++cycle) {
      benchmark::DoNotOptimize(Distance(cycle, difference));
    }
  }
}

// All six cycles in one call, as a run computes them.
template <std::array<double, CycleCount> (*Distances)(double)>
void SixAtOnce(benchmark::State& state) {
  double difference = DefaultDifference;
  for (auto _ : state) {
    benchmark::DoNotOptimize(difference);
    benchmark::DoNotOptimize(Distances(difference));
  }
}

BENCHMARK(SixCalls<OneCycle<SoftwareFormat>>)->Name("CycleDistance/Software")->Apply(WithMinimum);
BENCHMARK(SixAtOnce<CycleDistancesInSoftware>)->Name("CycleDistances/Software")->Apply(WithMinimum);

#ifdef BIOCOMPAT_LONG_DOUBLE_IS_X87
BENCHMARK(SixCalls<OneCycle<LongDoubleFormat>>)
    ->Name("CycleDistance/LongDouble")
    ->Apply(WithMinimum);
BENCHMARK(SixAtOnce<CycleDistancesInLongDouble>)
    ->Name("CycleDistances/LongDouble")
    ->Apply(WithMinimum);

// The bare steps: the six quotient-and-product steps on the x87 format, inlined, with nothing
// else of a run around them (no conversion, no day numbers, no folding, no outcome).
void SixExtendedSteps(benchmark::State& state) {
  double difference = DefaultDifference;
  for (auto _ : state) {
    benchmark::DoNotOptimize(difference);
    for (const double period : CyclePeriods) {
      benchmark::DoNotOptimize(ExtendedRemainder<long double>(difference, period));
    }
  }
}
BENCHMARK(SixExtendedSteps)->Name("Kernel/SixExtendedSteps")->Apply(WithMinimum);
#endif

}  // namespace
