/*
 * Owns the Qt application and the forms from start to end. Initialize comes first, since it works
 * out the title and creates the QApplication that pixmaps and widgets need; Run then shows the
 * main form, blocks in the event loop and tears everything down. An exception given to
 * HandleException ends as a stop-icon box under that title.
 */
#include "TApplication.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "ApplicationTitle.h"
#include "ErrorBoxText.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "Resources.h"
#include "qt/Text.h"

namespace {

std::string ExecutablePath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(program_invocation_name) : path.string();
}

// The type behind an exception_ptr can only be found by rethrowing it, so the first matching catch
// picks the text. The pointer must not be null.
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

QIcon MainIcon() {
  QIcon icon;
  for (const char* const* xpm : ProgramResources.MainIcon) {
    icon.addPixmap(QPixmap(xpm));
  }
  return icon;
}

}  // namespace

TApplication* const Application = [] {
  static TApplication application;
  return &application;
}();

TApplication::TApplication() = default;

TApplication::~TApplication() {
  Finalize();
}

void TApplication::Initialize() {
  executablePath_ = ExecutablePath();
  title_ = ApplicationTitle(executablePath_);
  // Qt wants an argument vector that outlives it; it holds the program's own name only.
  argv_ = {executablePath_.data(), nullptr};
  qtApplication_ = std::make_unique<QApplication>(argc_, argv_.data());
  // The class part of WM_CLASS, by which desktops group the window under its launcher.
  QApplication::setApplicationName(ToQString(title_));
  QApplication::setDesktopFileName(ToQString(ProgramResources.DesktopFileName));
  QApplication::setWindowIcon(MainIcon());
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
}

void TApplication::Run() {
  if (mainForm_ != nullptr) {
    mainForm_->Window()->show();
    QApplication::exec();
  }
  Finalize();
}

void TApplication::Terminate() {
  QApplication::quit();
}

// Widgets must be gone before the QApplication is destroyed, so the forms go first. A second call
// finds nothing left to free, which lets the destructor repeat the call made in Run.
void TApplication::Finalize() {
  mainForm_ = nullptr;
  forms_.clear();
  qtApplication_.reset();
}

void TApplication::HandleException(std::exception_ptr error) {
  ShowMessageBox({title_, ErrorBoxText(MessageOf(error)), MessageBoxIcon::Stop});
}
