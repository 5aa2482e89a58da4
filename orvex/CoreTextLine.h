// Lines of text in the built-in font for a context of GL 3.3 and later,
// the core profile among them: a small GLSL 330 program draws textured
// quads in window pixels from a vertex buffer, sampling one single-channel
// texture of the font's atlas, blended over the frame.
#pragma once

#include "BuiltInFont.h"
#include "Color.h"
#include "ShaderGl.h"

#include <string_view>

namespace orvex {

class CoreTextLine {
public:
    // Its GL objects are made by the first Draw, in the context current
    // then; the destructor frees them in the context current then, which
    // the owner has made that same one.
    CoreTextLine() = default;
    ~CoreTextLine();
    CoreTextLine(const CoreTextLine&) = delete;
    CoreTextLine& operator=(const CoreTextLine&) = delete;

    // Draws the UTF-8 text with the line's top-left corner at (x, y), in
    // pixels from the top-left corner of a client area width x height, and
    // returns the x where the line ends. The GL state it touches is put
    // back as it was. Where the context cannot run the program, nothing
    // is drawn (once, a line on stderr tells why) and the end is returned
    // all the same.
    int Draw(const FontAtlas& font, int x, int y, std::string_view text, const GlColor& color, int width,
             int height);

private:
    ShaderGl gl_;
    bool tried_ = false;  // the set-up ran, whether or not it succeeded
    GLuint program_ = 0;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    GLuint texture_ = 0;
    GLint sizeAt_ = -1;
    GLint colorAt_ = -1;

    bool Ready(const FontAtlas& font);
    const char* SetUp(const FontAtlas& font);
    bool MakeProgram();
    void MakeVertexArray();
    void MakeTexture(const FontAtlas& font);
    void DrawQuads(const FontAtlas& font, int x, int y, std::string_view text, const GlColor& color, int width,
                   int height);
};

}  // namespace orvex
