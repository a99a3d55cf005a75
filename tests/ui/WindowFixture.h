#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "MessageBoxes.h"
#include "Unit1.h"
#include "qt/Peers.h"

// A fresh main window for each test, with its message boxes and events recorded instead of
// shown, so that nothing blocks.
class WindowFixture {
 public:
  struct Event {
    std::string Sender;
    std::string Name;
    bool operator==(const Event&) const = default;
  };

  WindowFixture();
  ~WindowFixture();

  TForm1& Form() { return *form_; }
  QWidget* Window() { return WindowOf(*form_); }
  // Shows the window and waits until it is active, as a user would find it.
  void ShowAndActivate();

  const std::vector<MessageBoxRequest>& Boxes() const { return boxes_; }
  const std::vector<Event>& Events() const { return events_; }
  void ForgetBoxesAndEvents();

  // The result area as one word: "empty", "harmony" or "no harmony"; "mixed" otherwise.
  std::string ResultArea();

 private:
  std::vector<MessageBoxRequest> boxes_;
  std::vector<Event> events_;
  std::unique_ptr<TForm1> form_;
};
