#pragma once

// Whether the user has the system's high-contrast mode on.
bool HighContrastOn();

// Test seam, set only through the back end's test support: Wine 8 always answers that the
// mode is off, whatever the colour scheme.
extern bool HighContrastAssumedOn;
