#pragma once

#include <functional>

#include "TButton.h"
#include "TEdit.h"

// What a back end runs when its toolkit reports a click of a button or a change of an edit
// field's text. A field's report runs OnChange only when its text really differs from the one
// last reported, since toolkits report the program's own settings of the text, and some report
// a text set to the same one.
std::function<void()> ClickReporter(TButton& button);
std::function<void()> ChangeReporter(TEdit& field);
