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

TApplication* const Application = [] {
  static TApplication application;
  return &application;
}();

void TApplication::HandleException(std::exception_ptr error) {
  ShowMessageBox({title_, ErrorBoxText(MessageOf(error)), MessageBoxIcon::Stop});
}
