#pragma once

class ControlPeer;

// Tells screen readers that an announced control came on screen: an alert on its object, whose
// name is what they read out, and, where the system has it, a UI Automation notification with
// the same text.
void AnnounceShown(const ControlPeer& control);
