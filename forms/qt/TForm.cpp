#include "TForm.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "TApplication.h"
#include "qt/Colors.h"
#include "qt/Fonts.h"
#include "qt/FormWindow.h"
#include "qt/Text.h"

namespace {

int Rounded(double value) {
  return static_cast<int>(std::lround(value));
}

// How much larger the form's text is on this screen than on the designer's: the form's font
// follows the screen's resolution, and the layout follows the height of that font's text.
double TextHeightScale(const TFont& designedFont, int designedPixelsPerInch) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double screenDpi =
      screen != nullptr ? screen->logicalDotsPerInchY() : designedPixelsPerInch;
  TFont screenFont = designedFont;
  if (Rounded(screenDpi) != designedPixelsPerInch) {
    screenFont.Height = Rounded(designedFont.Height * screenDpi / designedPixelsPerInch);
  }
  const int designedHeight = QFontMetrics(ToQFont(designedFont)).height();
  const int screenHeight = QFontMetrics(ToQFont(screenFont)).height();
  return static_cast<double>(screenHeight) / designedHeight;
}

}  // namespace

TForm::TForm() = default;

TForm::~TForm() {
  // The controls refer to widgets that the window owns: they go first.
  controls_.clear();
}

void TForm::Close() {
  window_->close();
}

QWidget* TForm::Window() const {
  return window_.get();
}

QWidget* TForm::Client() const {
  return window_->Client();
}

void TForm::CreateWindow(const WindowSettings& settings) {
  scale_ = TextHeightScale(settings.Font, settings.PixelsPerInch);
  window_ = std::make_unique<FormWindow>(
      QRect(settings.Left, settings.Top, settings.Width, settings.Height));
  window_->setWindowTitle(ToQString(settings.Caption));
  window_->setFont(ToQFont(settings.Font));
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, ToQColor(settings.Color));
  window_->setPalette(palette);
  window_->viewport()->setAutoFillBackground(true);
  Client()->setAutoFillBackground(true);
  window_->OnClosed = [this] {
    if (Application->MainForm() == this) {
      Application->Terminate();
    }
  };
}

ControlSettings TForm::Scaled(const ControlSettings& designed) const {
  if (scale_ == 1.0) {
    return designed;
  }
  ControlSettings scaled = designed;
  scaled.Left = Rounded(designed.Left * scale_);
  scaled.Top = Rounded(designed.Top * scale_);
  scaled.Width = Rounded((designed.Left + designed.Width) * scale_) - scaled.Left;
  scaled.Height = Rounded((designed.Top + designed.Height) * scale_) - scaled.Top;
  scaled.Font.Height = Rounded(designed.Font.Height * scale_);
  return scaled;
}

void TForm::Adopt(std::unique_ptr<TControl> control, int tabOrder) {
  window_->TrackControl(control->Widget());
  if (tabOrder != NoTabStop && (control->Widget()->focusPolicy() & Qt::TabFocus) != 0) {
    tabOrders_.emplace_back(tabOrder, control->Widget());
  }
  controls_.push_back(std::move(control));
}

void TForm::FinishLoading() {
  std::stable_sort(tabOrders_.begin(), tabOrders_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QWidget*> tabStops;
  for (const auto& [order, widget] : tabOrders_) {
    tabStops.push_back(widget);
  }
  window_->SetTabStops(std::move(tabStops));
}
