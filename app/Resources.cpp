/*
 * Defines the application's constant resource record from two XPM icon images and the desktop file
 * name.
 */
#include <array>

#include "ProgramResources.h"
#include "icons/MAINICON-48.xpm"
#include "icons/MAINICON.xpm"

namespace {
const std::array<const char* const*, 2> MainIconSizes = {MAINICON_xpm, MAINICON_48_xpm};
}

const ApplicationResources ProgramResources = {MainIconSizes, BIOCOMPAT_DESKTOP_FILE_NAME};
