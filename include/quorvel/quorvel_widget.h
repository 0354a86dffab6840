// The installed API is this folder: <QuorvelWidget>, <quorvel/quorvel_widget.h>. Installed,
// this name holds the header itself; in the source tree it forwards to it.
#include "../../src/qt/quorvel_widget.h"
