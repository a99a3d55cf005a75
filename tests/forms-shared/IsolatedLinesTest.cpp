/*
 * Checks that IsolatedLines makes the lines of a text complete in themselves: isolates open at a
 * break get their PDIs before it and are opened again after it.
 */
#include "shared/IsolatedLines.h"

#include <gtest/gtest.h>

namespace {

// FSI, RLI, PDI as the tests write them.
constexpr const char* F = "\u2068";
constexpr const char* R = "\u2067";
constexpr const char* P = "\u2069";

TEST(IsolatedLines, AnIsolateCutByALineBreakIsClosedAndReopened) {
  struct Case {
    std::string Text;
    std::string Isolated;
  };
  const std::string s = "'";
  // With two isolates open, the break gets two PDIs, and both reopen with FSI, even the one begun
  // with RLI. A stray PDI closes nothing and stays. The last text ends within a three-byte
  // character and must come back unchanged.
  for (const Case& c : {
           Case{"no isolate\nat all", "no isolate\nat all"},
           Case{s + F + "abc" + P + "'", s + F + "abc" + P + "'"},
           Case{s + F + "ab\ncd" + P + "' end", s + F + "ab" + P + "\n" + F + "cd" + P + "' end"},
           Case{s + F + "a\nb\nc" + P, s + F + "a" + P + "\n" + F + "b" + P + "\n" + F + "c" + P},
           Case{std::string(F) + R + "x\ny" + P + P,
                std::string(F) + R + "x" + P + P + "\n" + F + F + "y" + P + P},
           Case{std::string(P) + "\nstray", std::string(P) + "\nstray"},
           Case{"cut short \xE2\x81", "cut short \xE2\x81"},
       }) {
    EXPECT_EQ(IsolatedLines(c.Text, "\n"), c.Isolated) << c.Text;
  }
}

}  // namespace
