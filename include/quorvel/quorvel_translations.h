// Installed, this name holds the header itself; in the source tree it forwards to it.
#include "../../src/qtgui/quorvel_translations.h"
