#include "ErrorBoxText.h"

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // In UTF-8 the last byte of a character beyond ASCII is above 0x7F, so testing the byte
  // gives the same answer as testing the character.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
    text += '.';
  }
  return text;
}
