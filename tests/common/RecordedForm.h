#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "MessageBoxes.h"
#include "Unit1.h"

// A fresh main window for a test, with its message boxes and events recorded instead of shown,
// so that nothing blocks. What each toolkit's fixture adds is how it shows the window and
// sends it input.
class RecordedForm {
 public:
  struct Event {
    std::string Sender;
    std::string Name;
    bool operator==(const Event&) const = default;
  };

  RecordedForm();
  ~RecordedForm();
  RecordedForm(const RecordedForm&) = delete;
  RecordedForm& operator=(const RecordedForm&) = delete;

  TForm1& Form() { return *form_; }
  // The date field of that name ("Edit1" to "Edit7"); throws for any other name.
  TEdit& Field(std::string_view name);

  const std::vector<MessageBoxRequest>& Boxes() const { return boxes_; }
  const std::vector<Event>& Events() const { return events_; }
  void ForgetBoxesAndEvents();

  // The result area as one word: "empty", "harmony" or "no harmony"; "mixed" otherwise.
  std::string ResultArea();

  // Both partners born in May 1990, on the days given.
  void SetDaysInMay1990(const char* day1, const char* day2);

 protected:
  // Frees the window while the boxes and events are still recorded.
  void DestroyForm() { form_.reset(); }

 private:
  std::vector<MessageBoxRequest> boxes_;
  std::vector<Event> events_;
  std::unique_ptr<TForm1> form_;
};
