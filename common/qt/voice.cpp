#include "common/qt/voice.h"

// The voice interface has a signal; its meta-object is generated for this file.
