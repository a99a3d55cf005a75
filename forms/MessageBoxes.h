#pragma once

#include <functional>
#include <optional>
#include <string>

#include "TextSpan.h"

enum class MessageBoxIcon {
  None,
  Stop,
};

// A modal box with one OK button, which Enter and Escape press too.
struct MessageBoxRequest {
  std::string Caption;
  std::string Text;
  MessageBoxIcon Icon = MessageBoxIcon::None;
  // The part of Text quoted from outside the program, if any: the box keeps it from
  // reordering the wording around it, and shortens it, never the wording, when too long.
  std::optional<TextSpan> Quoted;
};

using MessageBoxPresenter = std::function<void(const MessageBoxRequest&)>;

// Shows the box and returns once it is closed.
void ShowMessageBox(const MessageBoxRequest& request);

// Lets a test see the boxes instead of showing them; an empty presenter restores real boxes.
void SetMessageBoxPresenter(MessageBoxPresenter presenter);
