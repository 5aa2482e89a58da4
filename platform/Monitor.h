/// @file
/// One monitor of the desktop, as TScreen::Monitors() and TForm::Monitor()
/// tell it.
#pragma once

#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// One monitor of the desktop, in drawable pixels of the desktop's
/// coordinates (the primary monitor's top-left corner is 0, 0).
/// @since 1.3
struct TMonitor {
    int MonitorNum = 0;   ///< The index in TScreen::Monitors().
    bool Primary = false; ///< The monitor of the task bar and of new windows.
    int Left = 0;         ///< The monitor's whole area.
    int Top = 0;          ///< The monitor's whole area.
    int Width = 0;        ///< The monitor's whole area.
    int Height = 0;       ///< The monitor's whole area.
    int WorkLeft = 0;     ///< The area left to windows beside panels and task bars.
    int WorkTop = 0;      ///< The area left to windows.
    int WorkWidth = 0;    ///< The area left to windows.
    int WorkHeight = 0;   ///< The area left to windows.
    /// The content scale the desktop asks for: 1 at 96 dots an inch, 2 at
    /// 192 (Windows: the monitor's DPI; X11: the Xft.dpi resource).
    double Scale = 1.0;
    std::string Name;     ///< The window system's name for it, UTF-8.
};

}  // namespace orvex
#pragma GCC visibility pop
