// The run-time choice between the back-ends of a Linux build: the
// functions of WindowSystem.h forward to the table of the one chosen
// before start-up (WindowSystemTable.h).
#include "WindowSystemTable.h"

namespace orvex {

namespace {

const WindowSystemTable* chosen = nullptr;

// Before any choice, the desktop's: a program that never chooses gets the
// window system it has always had.
const WindowSystemTable& Chosen() { return chosen ? *chosen : SdlWindowSystem(); }

}  // namespace

bool SelectWindowSystem(TWindowSystem system, std::string&)
{
    chosen = system == TWindowSystem::Headless ? &HeadlessWindowSystem() : &SdlWindowSystem();
    return true;
}

#define ORVEX_WINDOW_SYSTEM_FORWARD(result, name, parameters, arguments) \
    result name parameters { return Chosen().name arguments; }
ORVEX_WINDOW_SYSTEM_FUNCTIONS(ORVEX_WINDOW_SYSTEM_FORWARD)
#undef ORVEX_WINDOW_SYSTEM_FORWARD

}  // namespace orvex
