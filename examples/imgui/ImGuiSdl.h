// Dear ImGui's SDL2 side, the same for both forms here: ImGui's context
// with a font for the panels' Polish, and its SDL2 back-end on a form's
// SDL window and GL context, the events ImGui keeps for itself, and both
// stopped again. Each form starts, feeds and stops the OpenGL back-end
// that fits its context itself: OpenGL 2 beside the fixed-function
// pipeline, OpenGL 3 in a core profile.
#pragma once

#include <orvex/GlForm.h>

union SDL_Event;

// ImGui's context, with no imgui.ini in the working folder and DejaVu
// Sans for its text (ImGui's own font lacks most Polish letters; where
// DejaVu is not installed it is that one, with a line on stderr), and its
// SDL2 back-end on the form's window and context. False, and nothing
// started, where the form has no window or context; false where the
// back-end refuses them. The window is final once the form's Create() has
// run; the OpenGL back-end, which makes the font's texture, starts after
// this.
bool StartImGuiSdl(const orvex::TGlForm& form);

// For scripts that check the panel's text (the tests do): which Polish
// letters ImGui's font lacks, as a "font lacks LETTERS" line on stdout,
// "font lacks nothing" where it has them all. Inside a frame.
void TellLettersLacking();

// Hands an SDL event to ImGui; true where ImGui keeps it: the pointer over
// its windows, the keyboard in its text fields.
bool ImGuiTakesEvent(const SDL_Event& event);

// The SDL2 back-end's part of a new frame, and ImGui's frame: after the
// OpenGL back-end's part, before the frame's windows and widgets.
void StartImGuiSdlFrame();

// The SDL2 back-end and ImGui's context, after the form's OpenGL back-end
// has shut down in the form's context.
void StopImGuiSdl();
