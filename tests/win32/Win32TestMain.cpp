#include <gtest/gtest.h>

#include "ProgramResources.h"
#include "TApplication.h"

// The executable's name makes the application title "biocompat", as for the program itself.
int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  Application->Initialize(ProgramResources);
  const int status = RUN_ALL_TESTS();
  Application->Finalize();
  return status;
}
