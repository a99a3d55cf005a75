#include "Fonts.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

QFont FaceOf(std::string_view name) {
  QFont font;
  // The classic bitmap face is not on Linux; Liberation Sans is the plain sans-serif that the
  // set-up installs, and the style hint falls back to the system's own otherwise.
  if (name == "MS Sans Serif") {
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans")});
  } else {
    font.setFamilies(
        QStringList{QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))});
  }
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QFont ToQFont(const TFont& designed) {
  QFont font = FaceOf(designed.Name);
  if (designed.Height < 0) {
    font.setPixelSize(-designed.Height);
  } else if (designed.Height > 0) {
    // A cell height: find the character height whose line is that tall.
    constexpr int probe = 100;
    font.setPixelSize(probe);
    const double cellPerPixel = QFontMetricsF(font).height() / probe;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(designed.Height / cellPerPixel))));
  }
  font.setUnderline(designed.Underline);
  return font;
}
