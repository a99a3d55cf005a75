#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Resources.h"
#include "TFont.h"
#include "shared/FormPeer.h"

// The contract between the window layer and a back end, for the application: the window
// system itself.

class ApplicationPeer {
 public:
  ApplicationPeer() = default;
  ApplicationPeer(const ApplicationPeer&) = delete;
  ApplicationPeer& operator=(const ApplicationPeer&) = delete;
  virtual ~ApplicationPeer() = default;

  // Shows the main form and runs the message loop until Terminate.
  virtual void Run(FormPeer& mainForm) = 0;
  // Ends the message loop.
  virtual void Terminate() = 0;
};

class BackEnd {
 public:
  BackEnd() = default;
  BackEnd(const BackEnd&) = delete;
  BackEnd& operator=(const BackEnd&) = delete;

  // The program's file, whose name gives the application title.
  virtual std::string ExecutablePath() const = 0;
  // Sets up the window system for the program of that title.
  virtual std::unique_ptr<ApplicationPeer> StartApplication(
      std::string_view title, const ApplicationResources& resources) = 0;
  // The screen's resolution for text, and the height of a line of text in a font on it, for a
  // form with that caption.
  virtual double ScreenDotsPerInch() const = 0;
  virtual int TextHeight(const TFont& font, std::string_view caption) const = 0;
  virtual std::unique_ptr<FormPeer> CreateForm(const FormLook& look, FormEvents& events) = 0;

 protected:
  ~BackEnd() = default;
};

// Each back end's own.
BackEnd& NativeBackEnd();

// The back end in use: the native one, unless a test chose another.
BackEnd& CurrentBackEnd();

// Test seam: forms made from now on are made by backEnd (the null back end); null restores
// the native one.
void UseBackEnd(BackEnd* backEnd);
