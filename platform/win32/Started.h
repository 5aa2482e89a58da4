// Whether StartWindowSystem has succeeded and StopWindowSystem not run
// since: boxes and the screen need the window system.
#pragma once

namespace orvex {

bool WindowSystemStarted();
// StartWindowSystem and StopWindowSystem (WindowSystem.cpp) tell it.
void NoteWindowSystemStarted(bool started);

}  // namespace orvex
