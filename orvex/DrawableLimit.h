// The largest drawing surface the current GL context can draw.
#pragma once

namespace orvex {

struct DrawableLimit {
    int width = 0;   // 0: the context gave no limit
    int height = 0;
};

// GL_MAX_VIEWPORT_DIMS and, where the context knows it, the largest
// renderbuffer: a surface beyond them is not drawn whole, and a software
// rasteriser may crash on it.
DrawableLimit CurrentDrawableLimit();

}  // namespace orvex
