#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "TextSpan.h"

// Base of the program's own errors. The application's error display shows Message().
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  // A message that quotes a text from outside the program inside its own wording, so that
  // the error display can tell the two apart.
  Exception(std::string_view before, std::string_view quoted, std::string_view after)
      : quoted_(TextSpan{before.size(), quoted.size()}) {
    message_.reserve(before.size() + quoted.size() + after.size());
    message_.append(before).append(quoted).append(after);
  }

  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  // Where the quoted text lies in Message(), if the message quotes one.
  const std::optional<TextSpan>& Quoted() const noexcept { return quoted_; }

 private:
  std::string message_;
  std::optional<TextSpan> quoted_;
};
