/*
 * Shows a text in a message box under the application's title, without an icon.
 */
#include "ShowMessage.h"

#include <string>

#include "MessageBoxes.h"
#include "TApplication.h"

void ShowMessage(std::string_view text) {
  ShowMessageBox({Application->Title(), std::string(text), MessageBoxIcon::None, {}});
}
