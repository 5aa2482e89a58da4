/*
 * Answers each query afresh from the window system; the screen object keeps no state.
 */
#include "Screen.h"

#include "WindowSystem.h"

namespace orvex {

namespace {

TScreen screen;

}  // namespace

// Points at a static object: never delete it.
TScreen* Screen = &screen;

int TScreen::Width() const { return PrimaryScreenSize().width; }
int TScreen::Height() const { return PrimaryScreenSize().height; }

std::vector<TMonitor> TScreen::Monitors() const { return NativeMonitors(); }

int TScreen::MonitorCount() const { return static_cast<int>(NativeMonitors().size()); }

}  // namespace orvex
