#pragma once

#include <QPixmap>
#include <QPushButton>

// A button that draws its glyph and caption where the shared face puts them (BitBtnFaceOf),
// the caption in the colour of the button's text.
class BitBtnWidget : public QPushButton {
 public:
  // scale: the form's layout's to the screen.
  BitBtnWidget(QWidget* parent, QPixmap glyph, QPixmap largeGlyph, double scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap glyph_;
  QPixmap largeGlyph_;  // drawn instead where the glyph takes more device pixels than designed
  double scale_;
};
