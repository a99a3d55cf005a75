#include "HighContrast.h"

#include "Windows.h"

bool HighContrastAssumedOn = false;

bool HighContrastOn() {
  HIGHCONTRASTW mode{};
  mode.cbSize = sizeof(mode);
  const bool on = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(mode), &mode, 0) != FALSE &&
                  (mode.dwFlags & HCF_HIGHCONTRASTON) != 0;
  return on || HighContrastAssumedOn;
}
