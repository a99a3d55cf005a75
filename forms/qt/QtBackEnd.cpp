/*
 * Implements the layer's back end on Qt and keeps no state of its own: it makes the application
 * and form peers and answers questions about screen and fonts. StartApplication has to come before
 * the forms and the font and screen queries, which need the QApplication it creates.
 */
#include <unistd.h>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <cerrno>
#include <climits>
#include <memory>
#include <string>

#include "Fonts.h"
#include "QtApplication.h"
#include "QtForm.h"
#include "shared/BackEnd.h"

namespace {

class QtBackEnd : public BackEnd {
 private:
  // readlink(2) rather than std::filesystem, whose code would add to every start.
  std::string ExecutablePath() const override {
    std::array<char, PATH_MAX> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // readlink adds no terminator and cuts a long path silently, so a result that fills the buffer
    // counts as cut and the invocation name is used instead.
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
      return program_invocation_name;
    }
    return std::string(path.data(), static_cast<std::size_t>(length));
  }

  std::unique_ptr<ApplicationPeer> StartApplication(
      std::string_view title, const ApplicationResources& resources) override {
    return std::make_unique<QtApplication>(ExecutablePath(), title, resources);
  }

  double ScreenDotsPerInch() const override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Gives 0 when there is no screen.
    return screen != nullptr ? screen->logicalDotsPerInchY() : 0;
  }

  int TextHeight(const TFont& font, std::string_view) const override {
    return QFontMetrics(ToQFont(font)).height();
  }

  std::unique_ptr<FormPeer> CreateForm(const FormLook& look, FormEvents& events) override {
    return std::make_unique<QtForm>(look, events);
  }
};

}  // namespace

BackEnd& NativeBackEnd() {
  static QtBackEnd backEnd;
  return backEnd;
}
