/*
 * Works out the role, states and wording that screen readers get for a control, from plain values
 * and without a toolkit.
 */
#include "AccessibleDescription.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  // Only spaces are cut, not tabs: "  Row 1 " has its first other character at 2 and its last at
  // 6, so 5 bytes remain. The view still points into the caller's text.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

AccessibleTraits AccessibleTraitsOf(AccessibleKind kind, bool announced) {
  switch (kind) {
    case AccessibleKind::Edit:
      return {AccessibleRole::EditableText, true, false};
    case AccessibleKind::Button:
      return {AccessibleRole::PushButton, true, false};
    case AccessibleKind::Label:
      break;
  }
  // Only labels get here, so announced has no effect on edits and buttons.
  return {announced ? AccessibleRole::Alert : AccessibleRole::StaticText, false, true};
}

std::string AccessibleNameOf(std::string_view caption, std::string_view accessibleName) {
  return std::string(accessibleName.empty() ? caption : accessibleName);
}

std::string AnnouncementOf(std::string_view heading, std::string_view text) {
  const std::string_view head = Trimmed(heading);
  const std::string_view body = Trimmed(text);
  // With one part blank the other stands alone, without a joining space; with both blank the
  // result is empty.
  if (head.empty() || body.empty()) {
    return std::string(head.empty() ? body : head);
  }
  std::string announcement(head);
  announcement += ' ';
  announcement += body;
  return announcement;
}
