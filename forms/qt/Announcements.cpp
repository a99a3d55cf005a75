/*
 * Keeps one process-wide table from announced label to heading, which the lookups read in either
 * direction.
 */
#include "Announcements.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

// The announced labels, each with its heading, until the label is destroyed.
QHash<const QWidget*, QPointer<QWidget>>& Headings() {
  static QHash<const QWidget*, QPointer<QWidget>> headings;
  return headings;
}

}  // namespace

void AnnounceWhenShown(QWidget* label, QWidget* heading) {
  Headings().insert(label, heading);
  // The key is a raw pointer, so the entry must go with its label; a later widget at that address
  // would otherwise count as announced.
  QObject::connect(label, &QObject::destroyed, [label] { Headings().remove(label); });
}

bool IsAnnounced(const QWidget* label) {
  return Headings().contains(label);
}

QWidget* HeadingOf(const QWidget* label) {
  return Headings().value(label);
}

QWidget* AnnouncedUnder(const QWidget* heading) {
  for (auto entry = Headings().cbegin(); entry != Headings().cend(); ++entry) {
    // A destroyed heading reads as null, like a missing one, so a null query must match nothing.
    if (heading != nullptr && entry.value() == heading) {
      return const_cast<QWidget*>(entry.key());
    }
  }
  return nullptr;
}
