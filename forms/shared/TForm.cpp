#include "TForm.h"

#include <algorithm>

#include "TApplication.h"
#include "shared/BackEnd.h"
#include "shared/BoxModality.h"
#include "shared/ControlClass.h"
#include "shared/Scaling.h"

TForm::TForm() = default;

TForm::~TForm() {
  // The controls' native sides live inside the form's window: they go first, and nothing the
  // toolkit reports while they go reaches them.
  freeing_ = true;
  FormFreed(*this);
  heldButton_ = nullptr;
  lastFocus_ = nullptr;
  controls_.clear();
}

void TForm::Close() {
  peer_->Close();
}

void TForm::BuildWindow(const WindowSettings& settings) {
  BackEnd& backEnd = CurrentBackEnd();
  const double screenDpi = backEnd.ScreenDotsPerInch();
  // Without a screen to measure, the layout stays as designed.
  scale_ = screenDpi > 0 ? TextHeightScale(settings.Font, settings.PixelsPerInch, screenDpi,
                                           backEnd, settings.Caption)
                         : 1.0;
  TFont font = settings.Font;
  font.Height = Rounded(font.Height * scale_);
  peer_ = backEnd.CreateForm({settings.Caption,
                              {settings.Left, settings.Top, settings.Width, settings.Height},
                              settings.Color,
                              font,
                              scale_},
                             *this);
}

ControlSettings TForm::Prepared(const ControlSettings& designed,
                                std::span<const Announcement> announcements) const {
  ControlSettings settings = ScaledSettings(designed, scale_);
  settings.Announced = std::any_of(
      announcements.begin(), announcements.end(),
      [&](const Announcement& announced) { return announced.Control == designed.Name; });
  return settings;
}

// The event is bound once the control holds its designed text, which so raises no change
// event. The description cannot give an event to a label or a static text; their tab order
// only holds a place.
TControl& TForm::AddControl(ControlKind kind, const ControlSettings& settings, int tabOrder,
                            TBitBtnKind glyph, TNotifyEvent event) {
  std::unique_ptr<TControl> control;
  switch (kind) {
    case ControlKind::Label:
      control = std::make_unique<TLabel>(*peer_, settings);
      break;
    case ControlKind::StaticText:
      control = std::make_unique<TStaticText>(*peer_, settings);
      break;
    case ControlKind::Edit: {
      auto edit = std::make_unique<TEdit>(*peer_, settings);
      edit->OnChange = std::move(event);
      control = std::move(edit);
      break;
    }
    case ControlKind::Button:
    case ControlKind::BitBtn: {
      std::unique_ptr<TButton> button;
      if (kind == ControlKind::BitBtn) {
        button = std::make_unique<TBitBtn>(*peer_, settings, glyph);
      } else {
        button = std::make_unique<TButton>(*peer_, settings);
      }
      button->OnClick = std::move(event);
      control = std::move(button);
      break;
    }
  }
  const bool takesFocus = kind != ControlKind::Label && kind != ControlKind::StaticText;
  if (takesFocus && tabOrder != NoTabStop) {
    // After those of the same order, which so keep the order of the description.
    const auto place = std::upper_bound(
        tabOrders_.begin(), tabOrders_.end(), tabOrder,
        [](int order, const std::pair<int, TControl*>& entry) { return order < entry.first; });
    tabOrders_.emplace(place, tabOrder, control.get());
  }
  controls_.push_back(std::move(control));
  return *controls_.back();
}

void TForm::FinishLoading(std::span<const Announcement> announcements) {
  for (const auto& [order, control] : tabOrders_) {
    tabStops_.push_back(control);
  }
  for (const Announcement& announcement : announcements) {
    TLabel* announced = AsLabel(ControlNamed(announcement.Control));
    if (announced != nullptr) {
      announced->AnnounceAfter(AsLabel(ControlNamed(announcement.Heading)));
    }
  }
  peer_->FinishLoading();
}

TControl* TForm::ControlNamed(std::string_view name) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [name](const auto& control) { return control->Name() == name; });
  return found != controls_.end() ? found->get() : nullptr;
}

TControl* TForm::ControlOf(const ControlPeer* peer) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [peer](const auto& control) { return &control->Peer() == peer; });
  return found != controls_.end() ? found->get() : nullptr;
}

// Once only: the program ends with the main form's first closing.
void TForm::Closed() {
  if (closed_) {
    return;
  }
  closed_ = true;
  if (Application->MainForm() == this) {
    Application->Terminate();
  }
}
