/// @file
/// The size of the screen in drawable pixels, the units of the positions in
/// the mouse messages, and the monitors of the desktop.
///
/// Threads: the GUI thread, once Application.Initialize has run.
#pragma once

#include "Monitor.h"

#include <vector>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// The primary screen.
/// @since 1.0
class TScreen {
public:
    /// @return The width in drawable pixels; 0 before TApplication::Initialize.
    /// @since 1.0
    int Width() const;
    /// @return The height in drawable pixels; 0 before TApplication::Initialize.
    /// @since 1.0
    int Height() const;
    /// @return Every monitor, the primary one first; empty before
    ///         TApplication::Initialize.
    /// @since 1.3
    std::vector<TMonitor> Monitors() const;
    /// @return How many monitors there are.
    /// @since 1.3
    int MonitorCount() const;
};

/// The primary screen. Xlib's ::Screen is a different thing: name ours orvex::Screen
/// where both are seen.
extern TScreen* Screen;

}  // namespace orvex
#pragma GCC visibility pop
