// The xdotool command line, for driving the real pointer through the X
// server the way a user would.
#pragma once

#include <string>

// Runs xdotool with the arguments; its standard output, and whether it
// succeeded.
struct XdoResult {
    bool ok = false;
    std::string output;
};
XdoResult Xdo(const std::string& arguments);
