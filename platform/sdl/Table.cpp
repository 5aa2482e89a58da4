// The SDL back-end's table for the run-time choice (WindowSystemTable.h).
#include "WindowSystemTable.h"

namespace orvex {

ORVEX_WINDOW_SYSTEM_TABLE(sdl, SdlWindowSystem)

}  // namespace orvex
