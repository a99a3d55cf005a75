/*
 * Shows a caption in a QLabel and, when auto-size is on, resizes the label to fit it. The caption
 * is stored only in the QLabel, and Caption reads it back from there. The constructor calls
 * SetCaption last, once autoSize_, padding_ and the font that the fitting relies on are set.
 */
#include "TLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include "qt/Colors.h"
#include "qt/Peers.h"
#include "qt/Text.h"

namespace {

QLabel* QLabelOf(const TLabel& label) {
  return static_cast<QLabel*>(WidgetOf(label));
}

}  // namespace

TLabel::TLabel(FormPeer& form, const ControlSettings& settings) : TLabel(form, settings, 0) {}

TLabel::TLabel(FormPeer& form, const ControlSettings& settings, int padding)
    : TControl(std::make_unique<ControlPeer>(new QLabel(form.Client())), settings),
      autoSize_(settings.AutoSize),
      padding_(padding) {
  QLabel* const label = QLabelOf(*this);
  // Markup in a caption is shown as written, not rendered.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(false);
  label->setMargin(padding_);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ToQColor(settings.Color));
  palette.setColor(QPalette::WindowText, ToQColor(settings.Font.Color));
  label->setPalette(palette);
  SetCaption(settings.Caption);
}

std::string TLabel::Caption() const {
  return ToStdString(QLabelOf(*this)->text());
}

void TLabel::SetCaption(std::string_view caption) {
  QLabelOf(*this)->setText(ToQString(caption));
  if (autoSize_) {
    FitToText();
  }
}

// Measures the caption as a single line and adds the padding on both sides: a text 80 pixels wide
// and 16 high with a padding of 3 gives 86 by 22.
void TLabel::FitToText() {
  QLabel* const label = QLabelOf(*this);
  const QFontMetrics metrics(label->font());
  label->resize(metrics.horizontalAdvance(label->text()) + 2 * padding_,
                metrics.height() + 2 * padding_);
}
