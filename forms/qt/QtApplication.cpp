/*
 * Brings Qt up in a fixed order, gives it the program's identity, then runs and ends its event
 * loop. The constructor builds the argument vector from its own members, creates the QApplication
 * inside a scope where StartUpMessages catches Qt's output, and only then sets the names, icon and
 * style. Run blocks in the event loop until Terminate, or Qt itself, ends it.
 */
#include "QtApplication.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Accessibility.h"
#include "DisplayChoice.h"
#include "QtForm.h"
#include "Text.h"

namespace {

// QPixmap needs a live QApplication, so this may be called only once the constructor has created
// it.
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
  // A Qt message handler is a plain function without user data, so Hold finds these texts in
  // static storage; they are set before it is installed.
  StartUpMessages(std::string program, std::string platforms) {
    Program() = std::move(program);
    Platforms() = std::move(platforms);
    previous_ = qInstallMessageHandler(Hold);
  }
  ~StartUpMessages() {
    // The earlier handler goes back before the replay: qt_message_output calls whichever handler
    // is installed, and Hold would append to the list being walked.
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
  // The context's pointers are good only during the handler's call, so its strings are copied.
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
      // _Exit runs no destructors, so messages held until now are dropped, not replayed.
      std::_Exit(1);
    }
    HeldMessages().push_back({type, context.file != nullptr ? context.file : "", context.line,
                              context.function != nullptr ? context.function : "",
                              context.category != nullptr ? context.category : "", text});
  }

  QtMessageHandler previous_ = nullptr;
};

}  // namespace

QtApplication::QtApplication(std::string executablePath, std::string_view title,
                             const ApplicationResources& resources)
    : executablePath_(std::move(executablePath)), platforms_(PlatformsToTry()) {
  PrepareAccessibility();
  // These pointers lead into the member strings, which must not change from here on. With
  // platforms to try argc_ is 3, without them 1; the closing null is not counted.
  argv_.push_back(executablePath_.data());
  if (!platforms_.empty()) {
    argv_.push_back(platformOption_.data());
    argv_.push_back(platforms_.data());
  }
  argc_ = static_cast<int>(argv_.size());
  argv_.push_back(nullptr);
  {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    // If platforms_ is empty, the failure line is given the user's own choice from the
    // environment, where there is one.
    const StartUpMessages startUp(std::string(title),
                                  platforms_.empty() && chosen != nullptr ? chosen : platforms_);
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
  }
  InstallAccessibility();
  // The class part of WM_CLASS, by which desktops group the window under its launcher.
  QApplication::setApplicationName(ToQString(title));
  QApplication::setDesktopFileName(ToQString(resources.DesktopFileName));
  QApplication::setWindowIcon(MainIcon(resources));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
}

QtApplication::~QtApplication() = default;

void QtApplication::Run(FormPeer& mainForm) {
  // The cast is unchecked: mainForm must be a QtForm, as QtBackEnd::CreateForm makes.
  static_cast<QtForm&>(mainForm).Window().show();
  QApplication::exec();
}

void QtApplication::Terminate() {
  QApplication::quit();
}
