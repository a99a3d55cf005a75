#pragma once

#include <QString>

#include "shared/AccessibleDescription.h"

class QWidget;

// What the layer tells screen readers of a form's labels: the traits of each, and for an
// announced one what a reader says of it while it is shown, which is nothing once it has gone.
void DescribeLabel(QWidget* label, const AccessibleTraits& traits);
// A label that no form describes, such as a box's text, is a plain static text.
AccessibleTraits LabelTraits(const QWidget* label);
void SetAnnouncement(QWidget* label, const QString& announcement);
QString SpokenAnnouncement(const QWidget* label);
