// The headless back-end's table for the run-time choice (WindowSystemTable.h).
#include "WindowSystemTable.h"

namespace orvex {

ORVEX_WINDOW_SYSTEM_TABLE(headless, HeadlessWindowSystem)

}  // namespace orvex
