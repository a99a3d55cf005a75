#pragma once

#include <cstddef>
#include <string>

#include "Windows.h"
#include "shared/AccessibleDescription.h"

// What the accessibility code asks of the form's side, and all it knows of it: the objects
// that answer screen readers hold only window handles, and find these afresh for each
// question, since a reader may keep an object after its window is gone.

// One control as screen readers see it.
class AccessibleElement {
 public:
  virtual std::wstring AccessibleName() const = 0;
  virtual AccessibleTraits Traits() const = 0;
  virtual bool Shown() const = 0;
  // A control the form draws has no window: it is a simple element of the form's client.
  virtual bool DrawnByForm() const = 0;
  // Its window; null for one the form draws, or before the form makes its controls' windows.
  virtual HWND Window() const = 0;
  // Its box on the screen, as the form shows it now.
  virtual RECT ScreenBox() const = 0;

 protected:
  ~AccessibleElement() = default;
};

// A form's client area: its controls in the order they were placed, numbered from 1.
class AccessibleElements {
 public:
  virtual std::size_t ElementCount() const = 0;
  // Index from 0; null beyond the last.
  virtual const AccessibleElement* ElementAt(std::size_t index) const = 0;
  // The child id of the form's control with the keyboard focus; 0 when none has it.
  virtual long FocusedChild() const = 0;

 protected:
  ~AccessibleElements() = default;
};

// Answered by the form's side: the form of a window of the program, and the control whose
// window it is; null for any other window.
const AccessibleElements* AccessibleElementsOf(HWND form);
const AccessibleElement* AccessibleElementOf(HWND control);
