/*
 * Checks that ErrorBoxText adds a full stop to a message whose last character sorts above it, and
 * leaves an empty message or one ending in a lower character unchanged.
 */
#include <gtest/gtest.h>

#include "shared/ErrorBoxText.h"

namespace {

struct FullStopCase {
  const char* message;
  const char* text;
};

const FullStopCase FullStopCases[] = {
    {"'8 ' is not a valid integer value", "'8 ' is not a valid integer value."},
    {"", ""},
    {"done.", "done."},
    {"stop!", "stop!"},  // below the full stop in code order
    {"a/", "a/."},       // above it
    {"ошибка", "ошибка."},
};

}  // namespace

TEST(ErrorBoxText, AddsAFullStopAfterACharacterAboveItInCodeOrder) {
  for (const FullStopCase& c : FullStopCases) {
    EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
  }
}
