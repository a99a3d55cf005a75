#include <gtest/gtest.h>

#include <string>

#include "shared/ApplicationTitle.h"

namespace {

struct TitleCase {
  const char* path;
  const char* title;
};

const TitleCase TitleCases[] = {
    {"/opt/x/SAMPLE.EXE", "Sample"},  // upper case with an extension
    {"my.calc.exe", "my"},            // cut at the first full stop
    {"ABC", "Abc"},                   // no full stop
    {"/usr/bin/biocompat", "biocompat"},
    {"/tmp/ПРОГРАММА.bin", "Программа"},  // lower case beyond ASCII
    {"/a.b/CALC", "Calc"},                // a full stop in a directory
    {"/opt/.hidden", ""},                 // nothing before the full stop
#ifdef _WIN32
    {"C:\\Program Files\\Biocompat\\BIOCOMPAT.EXE", "Biocompat"},
    {"C:\\a.b\\x/CALC.EXE", "Calc"},  // either separator ends a directory
#endif
};

}  // namespace

TEST(ApplicationTitle, IsTheExecutableNameBeforeItsFirstFullStopCapitalised) {
  for (const TitleCase& c : TitleCases) {
    EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
  }
}
