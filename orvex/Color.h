// TColor to OpenGL: each of the three low bytes over 255.
#pragma once

#include "OpenGl.h"

#include <cstdint>

namespace orvex {

struct GlColor {
    GLfloat red;
    GLfloat green;
    GLfloat blue;
};

inline GlColor ToGlColor(std::uint32_t color)
{
    auto channel = [color](int shift) { return static_cast<GLfloat>((color >> shift) & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16)};
}

}  // namespace orvex
