#include "TApplication.h"

#include <unistd.h>
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>

#include <array>
#include <cerrno>
#include <climits>

#include "shared/ApplicationTitle.h"
#include "shared/ErrorBoxText.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "Resources.h"
#include "qt/Text.h"

namespace {

// readlink(2) rather than std::filesystem, whose code would add to every start.
std::string ExecutablePath() {
  std::array<char, PATH_MAX> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
    return program_invocation_name;
  }
  return std::string(path.data(), static_cast<std::size_t>(length));
}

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

void TApplication::Finalize() {
  mainForm_ = nullptr;
  forms_.clear();
  qtApplication_.reset();
}

void TApplication::HandleException(std::exception_ptr error) {
  ShowMessageBox({title_, ErrorBoxText(MessageOf(error)), MessageBoxIcon::Stop});
}
