#pragma once

class QWidget;

// Labels whose showing a screen reader announces, each with the heading it is read under
// (none for a label that says all by itself).
void AnnounceWhenShown(QWidget* label, QWidget* heading);
bool IsAnnounced(const QWidget* label);
QWidget* HeadingOf(const QWidget* label);
// The announced label under a heading, if any.
QWidget* AnnouncedUnder(const QWidget* heading);
