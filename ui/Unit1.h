#pragma once

#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TStaticText.h"

// The program's one window: two rows of date fields, the cycle legend, the start and exit
// buttons and the result area.
class TForm1 : public TForm {
 public:
  TForm1();

  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;
  TLabel* Label9 = nullptr;
  TLabel* Label11 = nullptr;
  TLabel* Label12 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label13 = nullptr;
  TLabel* Label14 = nullptr;
  TLabel* Label15 = nullptr;
  TButton* Button1 = nullptr;
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TEdit* Edit3 = nullptr;
  TEdit* Edit5 = nullptr;
  TEdit* Edit6 = nullptr;
  TEdit* Edit7 = nullptr;
  TStaticText* StaticText1 = nullptr;
  TStaticText* StaticText2 = nullptr;
  TBitBtn* BitBtn1 = nullptr;

  void FormCreate(TObject* sender);
  void Button1Click(TObject* sender);
  void Edit1Change(TObject* sender);
  void Edit2Change(TObject* sender);
  void BitBtn1Click(TObject* sender);
};

extern TForm1* Form1;
