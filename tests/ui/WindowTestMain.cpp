/*
 * Runs the one test class named on the command line. Registrations made during static
 * initialization fill a map from class name to factory; main then builds the chosen object and
 * hands it to Qt Test.
 */
#include <QTest>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "ProgramResources.h"
#include "TApplication.h"
#include "TestRegistry.h"

namespace {

std::map<std::string, std::function<std::unique_ptr<QObject>()>>& Registry() {
  // Built on first use, because registrations in other source files may run before this file's own
  // globals are initialized.
  static std::map<std::string, std::function<std::unique_ptr<QObject>()>> registry;
  return registry;
}

}  // namespace

TestRegistration::TestRegistration(std::string name,
                                   std::function<std::unique_ptr<QObject>()> factory) {
  Registry().emplace(std::move(name), std::move(factory));
}

// Usage: the program, a test class, then Qt Test's own arguments. The executable's name makes
// the application title "biocompat", as for the program itself.
int main(int argc, char* argv[]) {
  if (argc < 2 || Registry().count(argv[1]) == 0) {
    std::fprintf(stderr, "usage: %s TEST_CLASS [Qt Test options]; classes:\n", argv[0]);
    for (const auto& [name, factory] : Registry()) {
      std::fprintf(stderr, "  %s\n", name.c_str());
    }
    return 2;
  }
  Application->Initialize(ProgramResources);
  int status = 0;
  {
    // The inner scope destroys the test object before Finalize runs.
    const std::unique_ptr<QObject> test = Registry().at(argv[1])();
    // Leaves out the class name: "prog StartUpTest -v2" reaches Qt Test as "prog -v2".
    std::vector<char*> arguments = {argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    status = QTest::qExec(test.get(), static_cast<int>(arguments.size()), arguments.data());
  }
  Application->Finalize();
  return status;
}
