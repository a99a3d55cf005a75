#pragma once

#include <cmath>

// How far past a whole number of periods the difference lies, computed in an extended type
// with a 64-bit significand and rounded to double once at the end. The extended quotient and
// product decide the verdict at the threshold: in plain doubles a difference of 1 comes out
// as 0.9999999999999999 for cycle 1.
// Takes the operands already in the extended type, so that a constant period is converted once.
template <typename Extended>
double ExtendedRemainderOf(const Extended& difference, const Extended& period) {
  using std::trunc;  // Extended may bring its own through argument-dependent lookup.
  const Extended quotient = difference / period;
  // Both operands named: Boost's overload for a temporary right operand subtracts the other
  // way round and negates, which turns 0 - 0 into -0.
  const Extended whole(trunc(quotient));
  const Extended fraction = quotient - whole;
  const Extended remainder = fraction * period;
  return static_cast<double>(remainder);
}

// The same on doubles, each converted exactly to the extended type.
template <typename Extended>
double ExtendedRemainder(double difference, double period) {
  return ExtendedRemainderOf(Extended(difference), Extended(period));
}
