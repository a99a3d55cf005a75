#pragma once

#include <string>
#include <string_view>

// What screen readers are told of a form's controls, the same on every platform: each
// control's role, states and name, and what a reader says when an announced control is shown.

enum class AccessibleKind { Label, Edit, Button };

enum class AccessibleRole {
  StaticText,
  EditableText,
  PushButton,
  Alert,  // an announced label: read out as soon as it is shown
};

struct AccessibleTraits {
  AccessibleRole Role;
  bool Focusable;
  bool ReadOnly;
};

// Labels and static texts are read, never focused; the verdict is an alert.
AccessibleTraits AccessibleTraitsOf(AccessibleKind kind, bool announced);

// A field is named by its row and column, as a sighted user reads it off the labels around it;
// every other control by its caption.
std::string AccessibleNameOf(std::string_view caption, std::string_view accessibleName);

// What a reader says when an announced control is shown: its heading, if it has one, then its
// own text, each without the spaces that only place it on screen.
std::string AnnouncementOf(std::string_view heading, std::string_view text);
