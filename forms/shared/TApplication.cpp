#include "TApplication.h"

#include <optional>
#include <string>

#include "Exception.h"
#include "MessageBoxes.h"
#include "shared/ApplicationTitle.h"
#include "shared/BackEnd.h"
#include "shared/ErrorBoxText.h"

namespace {

struct ErrorMessage {
  std::string Text;
  std::optional<TextSpan> Quoted;
};

ErrorMessage MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return {e.Message(), e.Quoted()};
  } catch (const std::exception& e) {
    return {e.what(), std::nullopt};
  } catch (...) {
    return {"Unknown error", std::nullopt};
  }
}

}  // namespace

// Never destroyed: a window system that loses its display may end the program with exit()
// from inside the message loop, and a static application object would then free its windows
// after the toolkit's own globals are gone. A normal end frees them in Run.
TApplication* const Application = new TApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() {
  Finalize();
}

// The title comes from the executable's file name; nothing of the command line is read.
void TApplication::Initialize(const ApplicationResources& resources) {
  BackEnd& backEnd = CurrentBackEnd();
  title_ = ApplicationTitle(backEnd.ExecutablePath());
  peer_ = backEnd.StartApplication(title_, resources);
}

void TApplication::Run() {
  if (mainForm_ != nullptr && peer_ != nullptr) {
    peer_->Run(mainForm_->Peer());
  }
  Finalize();
}

void TApplication::Terminate() {
  if (peer_ != nullptr) {
    peer_->Terminate();
  }
}

void TApplication::Finalize() {
  mainForm_ = nullptr;
  forms_.clear();
  peer_.reset();
}

void TApplication::HandleException(std::exception_ptr error) {
  const ErrorMessage message = MessageOf(error);
  // The full stop goes at the end, so the quoted part keeps its place.
  ShowMessageBox({title_, ErrorBoxText(message.Text), MessageBoxIcon::Stop, message.Quoted});
}
