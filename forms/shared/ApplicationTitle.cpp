#include "ApplicationTitle.h"

#include <QString>

#include "qt/Text.h"

std::string ApplicationTitle(std::string_view executablePath) {
  const std::size_t slash = executablePath.rfind('/');
  std::string_view name =
      slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
  name = name.substr(0, name.find('.'));

  const QString title = ToQString(name);
  if (title.isEmpty()) {
    return {};
  }
  // The first character may take two UTF-16 units.
  const qsizetype firstLength = title.front().isHighSurrogate() && title.size() > 1 ? 2 : 1;
  return ToStdString(title.left(firstLength) + title.mid(firstLength).toLower());
}
