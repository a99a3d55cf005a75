/*
 * Builds a form's window and hands it the widgets of the form's controls. BuildWindow has to run
 * before Place, UseTabStops or Close, which all work through the window it creates.
 */
#include "TForm.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "qt/Announcements.h"
#include "qt/Colors.h"
#include "qt/Fonts.h"
#include "qt/Peers.h"
#include "qt/Text.h"
#include "shared/Scaling.h"

TForm::TForm() = default;

TForm::~TForm() {
  // The controls refer to widgets that the window owns: they go first.
  controls_.clear();
}

void TForm::Close() {
  peer_->close();
}

void TForm::BuildWindow(const WindowSettings& settings) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the design resolution stands in for the real one, so the two resolutions
  // passed on are equal.
  const double screenDpi =
      screen != nullptr ? screen->logicalDotsPerInchY() : settings.PixelsPerInch;
  scale_ = TextHeightScale(settings.Font, settings.PixelsPerInch, screenDpi,
                           [](const TFont& font) { return QFontMetrics(ToQFont(font)).height(); });
  peer_ = std::make_unique<FormPeer>(
      QRect(settings.Left, settings.Top, settings.Width, settings.Height));
  peer_->setWindowTitle(ToQString(settings.Caption));
  peer_->setFont(ToQFont(settings.Font));
  QPalette palette = peer_->palette();
  palette.setColor(QPalette::Window, ToQColor(settings.Color));
  peer_->setPalette(palette);
  // A child widget leaves its background to its parent unless auto-fill is on.
  peer_->viewport()->setAutoFillBackground(true);
  peer_->Client()->setAutoFillBackground(true);
  // The callback keeps a bare this, which holds because the form owns the window.
  peer_->OnClosed = [this] { WindowClosed(); };
}

void TForm::Place(TControl& control) {
  peer_->TrackControl(WidgetOf(control));
}

// The order of the list is handed on unchanged, and each pointer in it must be non-null.
void TForm::UseTabStops(std::vector<TControl*> tabStops) {
  std::vector<QWidget*> widgets;
  for (const TControl* control : tabStops) {
    widgets.push_back(WidgetOf(*control));
  }
  peer_->SetTabStops(std::move(widgets));
}

void TForm::AnnounceWhenShown(TControl& control, TControl* heading) {
  ::AnnounceWhenShown(WidgetOf(control), heading != nullptr ? WidgetOf(*heading) : nullptr);
}
