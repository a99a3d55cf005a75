#pragma once

#include <QPixmap>
#include <QPushButton>

// A button that draws its glyph left of its caption, 4 pixels apart, the two centred, the
// caption in the colour of the button's text.
class BitBtnWidget : public QPushButton {
 public:
  BitBtnWidget(QWidget* parent, QPixmap glyph, QPixmap largeGlyph);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap glyph_;
  QPixmap largeGlyph_;  // drawn instead on screens of more than one device pixel per pixel
};
