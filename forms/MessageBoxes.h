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

// How a box ends: as it returns, a desktop's modal box; or later, a page's, which cannot wait
// for it and reports its closing (shared/BoxModality.h).
enum class BoxClosing {
  OnReturn,
  Reported,
};

// Shows the box; one at a time, a later one once those before it are closed. Returns once it
// is closed, or, where boxes close later, once it is shown or waiting.
void ShowMessageBox(const MessageBoxRequest& request);

// Lets a test see the boxes instead of showing them, closing as given; an empty presenter
// restores real boxes.
void SetMessageBoxPresenter(MessageBoxPresenter presenter,
                            BoxClosing closing = BoxClosing::OnReturn);
