#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

// Each Qt Test class registers itself; the test program runs the one named on its command line.
struct TestRegistration {
  TestRegistration(std::string name, std::function<std::unique_ptr<QObject>()> factory);
};

#define REGISTER_WINDOW_TEST(Class) \
  const TestRegistration Class##Registration(#Class, [] { return std::make_unique<Class>(); })
