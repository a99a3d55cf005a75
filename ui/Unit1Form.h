#pragma once

#include "FormDescription.h"

class TForm1;

// The window as designed: its settings and its controls in creation order.
const FormDescription<TForm1>& Form1Description();
