#include <gtest/gtest.h>

#include "TApplication.h"
#include "shared/ApplicationTitle.h"

// The rule with the system's own separators and lower case: a backslash ends a directory, a
// slash too, and letters beyond ASCII are lowered as Windows lowers them.
TEST(Title, ComesFromTheExecutablesFileName) {
  struct Case {
    const char* Path;
    const char* Title;
  };
  const Case cases[] = {
      {"C:\\Program Files\\SAMPLE.EXE", "Sample"},
      {"D:\\a.b\\my.calc.exe", "my"},
      {"ABC", "Abc"},
      {"C:/tools/BIOCOMPAT.EXE", "Biocompat"},
      {"C:\\Программы\\СОВМЕСТИМОСТЬ.EXE", "Совместимость"},
      {"\\\\server\\share\\ÄÖÜ.exe", "Äöü"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplicationTitle(c.Path), c.Title) << c.Path;
  }
  EXPECT_EQ(Application->Title(), "biocompat");
}
