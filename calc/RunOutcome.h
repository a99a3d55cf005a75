#pragma once

#include <array>
#include <string>
#include <string_view>

#include "CycleDistance.h"

// A cycle is harmonious when its distance is strictly below this many days.
inline constexpr double HarmonyThreshold = 1.0;

// Each harmonious cycle's part of the result line (Latin T). Cycle 1 has one leading blank,
// the others two; the line itself starts with one more blank.
inline constexpr std::array<std::string_view, CycleCount> ResultFragments = {
    " T1", "  T2", "  T3", "  T1/4", "  T2/4", "  T3/4",
};

struct RunOutcome {
  std::array<double, CycleCount> Distances{};
  std::array<bool, CycleCount> Harmonious{};
  bool AnyHarmonious = false;
  // Empty when no cycle is harmonious.
  std::string ResultLine;
};
