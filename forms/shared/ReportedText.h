#pragma once

#include <string>
#include <utility>

// The text that an edit field last reported, so that a change to an equal text reports nothing.
class ReportedText {
 public:
  explicit ReportedText(std::string text) : text_(std::move(text)) {}

  // True when current differs from the text last reported, which it then becomes.
  bool Changes(std::string current) {
    if (current == text_) {
      return false;
    }
    text_ = std::move(current);
    return true;
  }

 private:
  std::string text_;
};
