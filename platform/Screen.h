/// @file
/// The size of the screen in drawable pixels, the units of the positions in
/// the mouse messages.
#pragma once

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// The primary screen.
class TScreen {
public:
    /// @return The width in drawable pixels; 0 before TApplication::Initialize.
    int Width() const;
    /// @return The height in drawable pixels; 0 before TApplication::Initialize.
    int Height() const;
};

/// The primary screen. Xlib's ::Screen is a different thing: name ours orvex::Screen
/// where both are seen.
extern TScreen* Screen;

}  // namespace orvex
#pragma GCC visibility pop
