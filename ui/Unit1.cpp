#include "Unit1.h"

#include "RunCompatibility.h"
#include "ShowMessage.h"
#include "Unit1Form.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  Load(*this, Form1Description());
}

void TForm1::FormCreate(TObject*) {
  Button1->SetEnabled(false);
  Edit1->SetText("08");
  Edit2->SetText("02");
  Edit3->SetText("1955");
  Edit5->SetText("22");
  Edit6->SetText("11");
  Edit7->SetText("1959");
  StaticText2->Hide();
  StaticText1->Hide();
  Label1->Hide();
}

void TForm1::Button1Click(TObject*) {
  Label1->Hide();
  StaticText1->Hide();
  StaticText2->Hide();
  // A text that is no integer throws; the application shows the error, the area stays empty.
  const RunOutcome outcome = RunCompatibility(Edit1->Text(), Edit2->Text(), Edit3->Text(),
                                              Edit5->Text(), Edit6->Text(), Edit7->Text());
  if (outcome.AnyHarmonious) {
    StaticText1->Show();
    Label1->SetCaption(outcome.ResultLine);
    Label1->Show();
  } else {
    StaticText2->Show();
  }
}

namespace {

// An emptied field is answered with a reminder; the start button stays as it is.
void CheckNotEmpty(const TEdit& field, TButton& startButton) {
  if (field.Text().empty()) {
    ShowMessage("Сначала введите данные");
    return;
  }
  startButton.SetEnabled(true);
}

}  // namespace

void TForm1::Edit1Change(TObject*) {
  CheckNotEmpty(*Edit1, *Button1);
}

void TForm1::Edit2Change(TObject*) {
  CheckNotEmpty(*Edit2, *Button1);
}

void TForm1::BitBtn1Click(TObject*) {
  Close();
}
