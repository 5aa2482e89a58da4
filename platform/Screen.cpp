/*
 * Screen sizes are asked of the window system on each call, not cached here.
 */
#include "Screen.h"

#include "WindowSystem.h"

namespace orvex {

namespace {

TScreen screen;

}  // namespace

TScreen* Screen = &screen;

int TScreen::Width() const { return PrimaryScreenSize().width; }
int TScreen::Height() const { return PrimaryScreenSize().height; }

}  // namespace orvex
