#include "NoWindow.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Text.h"
#include "Windows.h"

// Picks one channel for the message, then exits with status 1 either way.
void EndForWantOfAWindow(std::string_view program, std::string_view window) {
  const std::string line = std::string(program) + ": cannot open " + std::string(window);
  HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
  // GetStdHandle gives null when the process has no such handle and INVALID_HANDLE_VALUE when the
  // call fails.
  if (standardError != nullptr && standardError != INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
  } else {
    MessageBoxW(nullptr, Widen(line).c_str(), Widen(program).c_str(),
                MB_OK | MB_ICONSTOP | MB_TASKMODAL);
  }
  std::exit(1);
}
