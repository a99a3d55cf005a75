#pragma once

#include "Resources.h"

// The program's own icon and desktop entry, for the application object.
extern const ApplicationResources ProgramResources;
