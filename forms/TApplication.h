#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Resources.h"
#include "TForm.h"
#include "TObject.h"
#include "shared/BackEnd.h"

// The application object: its title and icon, its forms, the message loop and the default
// error display.
class TApplication : public TObject {
 public:
  TApplication();
  ~TApplication() override;

  // Sets up the window system with the program's resources. The title comes from the
  // executable's file name; nothing of the command line is read.
  void Initialize(const ApplicationResources& resources);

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
  std::unique_ptr<ApplicationPeer> peer_;
  TForm* mainForm_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* const Application;
