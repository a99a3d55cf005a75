/*
 * Stands for the page's form and moves the focus among its tab stops. The form built last is the
 * current one, which the exported callbacks reach through Current. Tab asks the page for the
 * focused control and lets NextTabStop choose from there.
 */
#include <span>

#include "Page.h"
#include "Peers.h"
#include "shared/TabOrder.h"

namespace {
FormPeer* current = nullptr;
}

FormPeer::FormPeer(std::string_view caption, int width, int height, TColor color) {
  biocompat_page_form(std::string(caption).c_str(), width, height, CssColour(color).c_str());
  current = this;
}

FormPeer::~FormPeer() {
  // A newer form may have become current already, and its pointer must not be cleared.
  if (current == this) {
    current = nullptr;
  }
  biocompat_page_remove_form();
}

FormPeer* FormPeer::Current() {
  return current;
}

void FormPeer::SetTabStops(std::vector<ControlPeer*> tabStops) {
  tabStops_ = std::move(tabStops);
}

ControlPeer* FormPeer::Focused() const {
  // An id without a peer gives null, which NextTabStop treats as a focus outside the tab stops.
  return ControlPeer::FromId(biocompat_page_focused());
}

void FormPeer::FocusFirstTabStop() {
  const auto canTakeFocus = [](const ControlPeer* control) { return control->CanTakeFocus(); };
  if (ControlPeer* first = FirstTabStop(std::span<ControlPeer* const>(tabStops_), canTakeFocus)) {
    first->Focus(false);
  }
}

bool FormPeer::Tab(bool forward) {
  const auto canTakeFocus = [](const ControlPeer* control) { return control->CanTakeFocus(); };
  ControlPeer* next =
      NextTabStop(std::span<ControlPeer* const>(tabStops_), Focused(), forward, canTakeFocus);
  if (next == nullptr) {
    return false;
  }
  next->Focus(true);
  return true;
}

// Once only: the program ends with its first closing.
void FormPeer::Close() {
  if (closed_) {
    return;
  }
  // Set before the handler runs, so a Close made from inside OnClosed returns at once.
  closed_ = true;
  if (OnClosed) {
    OnClosed();
  }
}
