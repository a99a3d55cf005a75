#pragma once

#include <functional>
#include <string>

enum class MessageBoxIcon {
  None,
  Stop,
};

// A modal box with one OK button, which Enter and Escape press too.
struct MessageBoxRequest {
  std::string Caption;
  std::string Text;
  MessageBoxIcon Icon = MessageBoxIcon::None;
};

using MessageBoxPresenter = std::function<void(const MessageBoxRequest&)>;

// Shows the box and returns once it is closed.
void ShowMessageBox(const MessageBoxRequest& request);

// Lets a test see the boxes instead of showing them; an empty presenter restores real boxes.
void SetMessageBoxPresenter(MessageBoxPresenter presenter);
