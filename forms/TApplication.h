#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "TForm.h"
#include "TObject.h"

class QApplication;

// The application object: its title and icon, its forms, the message loop and the default
// error display.
class TApplication : public TObject {
 public:
  TApplication();
  ~TApplication() override;

  // Sets up the window system. The title comes from the executable's file name; nothing of
  // the command line is read.
  void Initialize();

  // Creates a form; the first one created is the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    if (mainForm_ == nullptr) {
      mainForm_ = reference;
    }
    forms_.push_back(std::move(form));
  }

  // Shows the main form and runs the message loop until the main form is closed, then frees
  // the forms and the window system.
  void Run();
  // Frees the forms and the window system; for a program that runs no loop of its own.
  void Finalize();
  // Ends the message loop.
  void Terminate();

  const std::string& Title() const { return title_; }
  TForm* MainForm() const { return mainForm_; }

  // The default error display: a box with the title, the message and the stop icon.
  void HandleException(std::exception_ptr error);

 private:
  std::string title_;
  std::string executablePath_;
  int argc_ = 1;
  std::vector<char*> argv_;
  std::unique_ptr<QApplication> qtApplication_;
  TForm* mainForm_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* const Application;
