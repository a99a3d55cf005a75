#include "TLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include "qt/Colors.h"
#include "qt/Text.h"

TLabel::TLabel(QWidget* parent, const ControlSettings& settings) : TLabel(parent, settings, 0) {}

TLabel::TLabel(QWidget* parent, const ControlSettings& settings, int padding)
    : TControl(new QLabel(parent), settings),
      label_(static_cast<QLabel*>(Widget())),
      autoSize_(settings.AutoSize),
      padding_(padding) {
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setWordWrap(false);
  label_->setMargin(padding_);
  label_->setAutoFillBackground(true);
  QPalette palette = label_->palette();
  palette.setColor(QPalette::Window, ToQColor(settings.Color));
  palette.setColor(QPalette::WindowText, ToQColor(settings.Font.Color));
  label_->setPalette(palette);
  SetCaption(settings.Caption);
}

std::string TLabel::Caption() const {
  return ToStdString(label_->text());
}

void TLabel::SetCaption(std::string_view caption) {
  label_->setText(ToQString(caption));
  if (autoSize_) {
    FitToText();
  }
}

void TLabel::FitToText() {
  const QFontMetrics metrics(label_->font());
  label_->resize(metrics.horizontalAdvance(label_->text()) + 2 * padding_,
                 metrics.height() + 2 * padding_);
}
