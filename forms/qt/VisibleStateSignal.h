#pragma once

class QAccessibleInterface;

// Tells the screen readers on the accessibility bus that an object became visible or hidden.
void SendVisibleState(QAccessibleInterface* object, bool visible);
