#pragma once
// Installs the Qt implementations of the platform services; program start calls this once, after
// the application object exists.

void installQtPlatform();
