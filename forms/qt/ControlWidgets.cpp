/*
 * Builds the Qt widget for a ControlLook. NewControlWidget lets NewWidgetOfKind choose a builder,
 * which sets colours and text, and then adds what the kinds share: object name, place, font and
 * accessible name. Each widget is a child of the client, which deletes it; the pointer returned
 * passes on no ownership.
 */
#include "ControlWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "BitBtnWidget.h"
#include "Colors.h"
#include "Fonts.h"
#include "Glyphs.h"
#include "LabelDescriptions.h"
#include "Text.h"
#include "shared/BitBtnFace.h"

namespace {

QWidget* NewLabel(const ControlLook& look, QWidget* client) {
  auto* label = new QLabel(client);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(false);
  label->setMargin(look.Padding);
  // A child label leaves its background unpainted by default, so the Window colour set below would
  // not show.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ToQColor(look.Color));
  palette.setColor(QPalette::WindowText, ToQColor(look.TextColor));
  label->setPalette(palette);
  label->setText(ToQString(look.Text));
  DescribeLabel(label, look.Traits);
  return label;
}

QWidget* NewEdit(const ControlLook& look, QWidget* client) {
  auto* edit = new QLineEdit(client);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, ToQColor(look.Color));
  palette.setColor(QPalette::Text, ToQColor(look.TextColor));
  edit->setPalette(palette);
  // The field holds whatever is typed or pasted; Qt's default limit would cut it silently.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setText(ToQString(look.Text));
  return edit;
}

// Only a BitBtn uses the glyphs and the scale; a plain button ignores both.
QWidget* NewButton(const ControlLook& look, QWidget* client, double scale) {
  const StockGlyph glyph = StockGlyphOf(look.Glyph);
  QPushButton* button =
      look.Kind == ControlKind::BitBtn
          ? new BitBtnWidget(client, GlyphPixmap(glyph.Designed), GlyphPixmap(glyph.Large), scale)
          : new QPushButton(client);
  QPalette palette = button->palette();
  // The face takes the system's button colour whatever look.Color says; only the caption's colour
  // comes from the look.
  palette.setColor(QPalette::Button, ToQColor(clBtnFace));
  palette.setColor(QPalette::ButtonText, ToQColor(look.TextColor));
  button->setPalette(palette);
  button->setText(ToQString(look.Text));
  return button;
}

QWidget* NewWidgetOfKind(const ControlLook& look, QWidget* client, double scale) {
  switch (look.Kind) {
    case ControlKind::Edit:
      return NewEdit(look, client);
    case ControlKind::Button:
    case ControlKind::BitBtn:
      return NewButton(look, client, scale);
    // Both label kinds leave the switch for the return below it, which also gives the function a
    // result for a value outside the enumeration.
    case ControlKind::Label:
    case ControlKind::StaticText:
      break;
  }
  return NewLabel(look, client);
}

}  // namespace

QWidget* NewControlWidget(const ControlLook& look, QWidget* client, double scale) {
  QWidget* widget = NewWidgetOfKind(look, client, scale);
  widget->setObjectName(ToQString(look.Name));
  // The place is relative to the client's top left corner, not to the window or the screen.
  widget->setGeometry(look.Place.Left, look.Place.Top, look.Place.Width, look.Place.Height);
  widget->setFont(ToQFont(look.Font));
  // A control named by its own text goes on following it; only a name of its own is set.
  if (look.AccessibleName != look.Text) {
    widget->setAccessibleName(ToQString(look.AccessibleName));
  }
  return widget;
}
