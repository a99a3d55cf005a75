/*
 * Keeps one table, keyed by the label's address, of traits and current announcement. DescribeLabel
 * has to come first: SetAnnouncement ignores a label without an entry.
 */
#include "LabelDescriptions.h"

#include <QHash>
#include <QWidget>

namespace {

struct LabelDescription {
  AccessibleTraits Traits;
  QString Announcement;
};

// The forms' labels, until each is destroyed.
QHash<const QWidget*, LabelDescription>& Descriptions() {
  static QHash<const QWidget*, LabelDescription> descriptions;
  return descriptions;
}

}  // namespace

void DescribeLabel(QWidget* label, const AccessibleTraits& traits) {
  // Describing a label again replaces its entry, announcement included.
  Descriptions().insert(label, {traits, {}});
  // Otherwise a later widget at the same address would inherit the entry. The pointer serves only
  // as a key here.
  QObject::connect(label, &QObject::destroyed, [label] { Descriptions().remove(label); });
}

AccessibleTraits LabelTraits(const QWidget* label) {
  const auto found = Descriptions().constFind(label);
  return found != Descriptions().cend() ? found->Traits
                                        : AccessibleTraitsOf(AccessibleKind::Label, false);
}

void SetAnnouncement(QWidget* label, const QString& announcement) {
  const auto found = Descriptions().find(label);
  if (found != Descriptions().end()) {
    found->Announcement = announcement;
  }
}

QString SpokenAnnouncement(const QWidget* label) {
  // An unknown label yields a default entry, hence an empty string.
  return Descriptions().value(label).Announcement;
}
