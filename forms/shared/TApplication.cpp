#include "TApplication.h"

#include "Exception.h"
#include "MessageBoxes.h"
#include "shared/ErrorBoxText.h"

namespace {

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace

// Never destroyed: a window system that loses its display may end the program with exit()
// from inside the message loop, and a static application object would then free its windows
// after the toolkit's own globals are gone. A normal end frees them in Run.
TApplication* const Application = new TApplication;

void TApplication::HandleException(std::exception_ptr error) {
  ShowMessageBox({title_, ErrorBoxText(MessageOf(error)), MessageBoxIcon::Stop});
}
