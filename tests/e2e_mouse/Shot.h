// Pictures of a window taken through the X server, and the measures the
// test reads from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // top row first

    bool Valid() const { return width > 0 && height > 0; }
    bool operator==(const Shot& o) const { return width == o.width && height == o.height && rgb == o.rgb; }
    bool operator!=(const Shot& o) const { return !(*this == o); }
};

// What the window shows now, or an empty shot when it cannot be taken.
Shot TakeShot(const std::string& xshot, unsigned long window, const std::string& scratchFile);

// Where the scene lies on the black background.
struct LitArea {
    int pixels = 0;
    double centreX = 0;
    double centreY = 0;
};
LitArea MeasureLitArea(const Shot& shot);
