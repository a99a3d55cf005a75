#include "ProgramResources.h"

// In a browser the page's own icon (biocompat.svg) stands for the program: the window's icons
// would only be bytes to load.
const ApplicationResources ProgramResources = {{}, BIOCOMPAT_DESKTOP_FILE_NAME};
