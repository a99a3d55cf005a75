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
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qt/Accessibility.h"
#include "qt/DisplayChoice.h"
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

// While Qt starts, its messages are held back: if it finds no display it would print several
// lines and abort, where one line and exit status 1 say all. Once it has started, the held
// messages go out as they came.
class StartUpMessages {
 public:
  StartUpMessages(std::string program, std::string platforms) {
    Program() = std::move(program);
    Platforms() = std::move(platforms);
    previous_ = qInstallMessageHandler(Hold);
  }
  ~StartUpMessages() {
    qInstallMessageHandler(previous_);
    for (const Held& message : HeldMessages()) {
      const QMessageLogContext context(message.File.c_str(), message.Line, message.Function.c_str(),
                                       message.Category.c_str());
      if (previous_ != nullptr) {
        previous_(message.Type, context, message.Text);
      } else {
        qt_message_output(message.Type, context, message.Text);
      }
    }
    HeldMessages().clear();
  }
  StartUpMessages(const StartUpMessages&) = delete;
  StartUpMessages& operator=(const StartUpMessages&) = delete;

 private:
  struct Held {
    QtMsgType Type;
    std::string File;
    int Line;
    std::string Function;
    std::string Category;
    QString Text;
  };

  static std::string& Program() {
    static std::string program;
    return program;
  }
  static std::string& Platforms() {
    static std::string platforms;
    return platforms;
  }
  static std::vector<Held>& HeldMessages() {
    static std::vector<Held> held;
    return held;
  }

  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
      // Qt would abort; nothing of the program is running yet that needs to end cleanly.
      const std::string line = NoDisplayLine(Program(), Platforms()) + "\n";
      std::fputs(line.c_str(), stderr);
      std::_Exit(1);
    }
    HeldMessages().push_back({type, context.file != nullptr ? context.file : "", context.line,
                              context.function != nullptr ? context.function : "",
                              context.category != nullptr ? context.category : "", text});
  }

  QtMessageHandler previous_ = nullptr;
};

}  // namespace

// Qt wants an argument vector that outlives it: the program's own name, and the platforms to
// try unless the user has chosen them.
class ApplicationPeer {
 public:
  ApplicationPeer(std::string executablePath, std::string platforms)
      : executablePath_(std::move(executablePath)), platforms_(std::move(platforms)) {
    argv_.push_back(executablePath_.data());
    if (!platforms_.empty()) {
      argv_.push_back(platformOption_.data());
      argv_.push_back(platforms_.data());
    }
    argc_ = static_cast<int>(argv_.size());
    argv_.push_back(nullptr);
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
  }

 private:
  std::string executablePath_;
  std::string platforms_;
  std::string platformOption_ = "-platform";
  int argc_ = 0;
  std::vector<char*> argv_;
  std::unique_ptr<QApplication> application_;
};

void ApplicationPeerDeleter::operator()(ApplicationPeer* peer) const {
  delete peer;
}

void TApplication::Initialize(const ApplicationResources& resources) {
  std::string executablePath = ExecutablePath();
  title_ = ApplicationTitle(executablePath);
  PrepareAccessibility();
  std::string platforms = PlatformsToTry();
  {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const StartUpMessages startUp(title_,
                                  platforms.empty() && chosen != nullptr ? chosen : platforms);
    peer_.reset(new ApplicationPeer(std::move(executablePath), std::move(platforms)));
  }
  InstallAccessibility();
  // The class part of WM_CLASS, by which desktops group the window under its launcher.
  QApplication::setApplicationName(ToQString(title_));
  QApplication::setDesktopFileName(ToQString(resources.DesktopFileName));
  QApplication::setWindowIcon(MainIcon(resources));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
}

void TApplication::RunMainForm(TForm& mainForm) {
  WindowOf(mainForm)->show();
  QApplication::exec();
}

void TApplication::Terminate() {
  QApplication::quit();
}
