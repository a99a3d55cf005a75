#pragma once

// Whether the user has the system's high-contrast mode on.
bool HighContrastOn();

// Seam for tests: Wine 8 always answers that the mode is off, whatever the colour scheme.
void AssumeHighContrastForTests(bool on);
