#pragma once

// How many message boxes have been shown so far, by any back end or a test's presenter. A box
// takes the keyboard, and with it the release of a key that was held as it opened.
int BoxesShown();
