/*
 * Collects the message boxes and events of one TForm1 in two lists that tests read and clear. Both
 * callbacks capture this object, so they are installed before the form exists and removed only
 * after it is gone. The other methods fill in the form's fields or sum up what it shows.
 */
#include "RecordedForm.h"

#include <stdexcept>

#include "EventDispatch.h"

RecordedForm::RecordedForm() {
  SetMessageBoxPresenter([this](const MessageBoxRequest& box) { boxes_.push_back(box); });
  SetEventObserver([this](const TControl* control, std::string_view event) {
    events_.push_back({control != nullptr ? control->Name() : "form", std::string(event)});
  });
  // Created last, so that whatever the form raises while it is built is recorded too.
  form_ = std::make_unique<TForm1>();
}

RecordedForm::~RecordedForm() {
  form_.reset();
  SetEventObserver({});
  SetMessageBoxPresenter({});
}

// "Edit4" is not among the date fields, so it throws as well.
TEdit& RecordedForm::Field(std::string_view name) {
  for (TEdit* field :
       {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit5, form_->Edit6, form_->Edit7}) {
    if (field->Name() == name) {
      return *field;
    }
  }
  throw std::invalid_argument("no date field " + std::string(name));
}

void RecordedForm::ForgetBoxesAndEvents() {
  boxes_.clear();
  events_.clear();
}

std::string RecordedForm::ResultArea() {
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
  // For example, the heading visible without the line.
  return "mixed";
}

void RecordedForm::SetDaysInMay1990(const char* day1, const char* day2) {
  form_->Edit1->SetText(day1);
  form_->Edit2->SetText("5");
  form_->Edit3->SetText("1990");
  form_->Edit5->SetText(day2);
  form_->Edit6->SetText("5");
  form_->Edit7->SetText("1990");
}
