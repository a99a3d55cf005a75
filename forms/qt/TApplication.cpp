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
#include <string>
#include <utility>

#include "qt/Peers.h"
#include "qt/Text.h"
#include "shared/ApplicationTitle.h"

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

QIcon MainIcon(const ApplicationResources& resources) {
  QIcon icon;
  for (const char* const* xpm : resources.MainIcon) {
    icon.addPixmap(QPixmap(xpm));
  }
  return icon;
}

}  // namespace

// Qt wants an argument vector that outlives it; it holds the program's own name only.
class ApplicationPeer {
 public:
  explicit ApplicationPeer(std::string executablePath)
      : executablePath_(std::move(executablePath)),
        argv_{executablePath_.data(), nullptr},
        application_(argc_, argv_.data()) {}

 private:
  std::string executablePath_;
  int argc_ = 1;
  std::array<char*, 2> argv_;
  QApplication application_;
};

TApplication::TApplication() = default;

TApplication::~TApplication() {
  Finalize();
}

void TApplication::Initialize(const ApplicationResources& resources) {
  std::string executablePath = ExecutablePath();
  title_ = ApplicationTitle(executablePath);
  peer_ = std::make_unique<ApplicationPeer>(std::move(executablePath));
  // The class part of WM_CLASS, by which desktops group the window under its launcher.
  QApplication::setApplicationName(ToQString(title_));
  QApplication::setDesktopFileName(ToQString(resources.DesktopFileName));
  QApplication::setWindowIcon(MainIcon(resources));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
}

void TApplication::Run() {
  if (mainForm_ != nullptr) {
    WindowOf(*mainForm_)->show();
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
  peer_.reset();
}
