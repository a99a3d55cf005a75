#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Resources.h"
#include "shared/BackEnd.h"

class QApplication;

// The application's side in Qt: Qt itself, started for the program of that file and title,
// with the screen-reader support, the program's name, icon and style.
class QtApplication : public ApplicationPeer {
 public:
  QtApplication(std::string executablePath, std::string_view title,
                const ApplicationResources& resources);
  ~QtApplication() override;

 private:
  void Run(FormPeer& mainForm) override;
  void Terminate() override;

  // Qt wants an argument vector that outlives it: the program's own name, and the platforms
  // to try unless the user has chosen them.
  std::string executablePath_;
  std::string platforms_;
  std::string platformOption_ = "-platform";
  int argc_ = 0;
  std::vector<char*> argv_;
  std::unique_ptr<QApplication> application_;
};
