#include "Fonts.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include "shared/FontSize.h"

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
  // Without a height the font keeps the toolkit's size; only a cell height needs the face's
  // lines measured.
  if (designed.Height < 0) {
    font.setPixelSize(CharacterPixels(designed, 0));
  } else if (designed.Height > 0) {
    font.setPixelSize(LineHeightProbePixels);
    const double lineHeightPerPixel = QFontMetricsF(font).height() / LineHeightProbePixels;
    font.setPixelSize(CharacterPixels(designed, lineHeightPerPixel));
  }
  font.setUnderline(designed.Underline);
  return font;
}
