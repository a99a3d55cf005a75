#include "WindowFixture.h"

#include <QTest>

#include "EventDispatch.h"

WindowFixture::WindowFixture() {
  SetMessageBoxPresenter([this](const MessageBoxRequest& box) { boxes_.push_back(box); });
  SetEventObserver([this](const TObject& sender, std::string_view event) {
    const auto* control = dynamic_cast<const TControl*>(&sender);
    events_.push_back({control != nullptr ? control->Name() : "form", std::string(event)});
  });
  form_ = std::make_unique<TForm1>();
}

WindowFixture::~WindowFixture() {
  form_.reset();
  SetEventObserver({});
  SetMessageBoxPresenter({});
}

void WindowFixture::ShowAndActivate() {
  Window()->show();
  Window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Window()));
}

void WindowFixture::ForgetBoxesAndEvents() {
  boxes_.clear();
  events_.clear();
}

std::string WindowFixture::ResultArea() {
  const bool heading = form_->StaticText1->Visible();
  const bool noHarmony = form_->StaticText2->Visible();
  const bool line = form_->Label1->Visible();
  if (!heading && !noHarmony && !line) {
    return "empty";
  }
  if (heading && line && !noHarmony) {
    return "harmony";
  }
  if (noHarmony && !heading && !line) {
    return "no harmony";
  }
  return "mixed";
}
