#pragma once

// Screen-reader support. Prepare runs before the application object exists, Install once it
// does.
void PrepareAccessibility();
void InstallAccessibility();
