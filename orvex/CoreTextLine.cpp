/*
 * Draws a line of text as one batch of textured quads in whatever GL state the caller has, and
 * leaves that state as it found it. The first Draw with a non-empty client area loads the GL
 * functions, builds the program and uploads the atlas; later ones reuse these objects. Each Draw
 * saves the state, turns the text into a vertex list on the CPU, uploads and draws it, then
 * restores the state. The methods share the member object names, and a zero program_ means that
 * nothing can be drawn. The set-up and the drawing both rely on ReadTouchedState having made
 * texture unit 0 active.
 */
#include "CoreTextLine.h"

#include "TextLine.h"
#include "Utf8.h"

#include <cstdio>
#include <vector>

namespace orvex {

namespace {

// Pixels to clip space over the client area, y down from the top; a quad
// on whole pixel numbers covers exactly its pixels.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 texel;
uniform vec2 clientSize;
out vec2 atlasAt;
void main()
{
    atlasAt = texel;
    gl_Position = vec4(pixel.x * 2.0 / clientSize.x - 1.0, 1.0 - pixel.y * 2.0 / clientSize.y, 0.0, 1.0);
}
)";

// The atlas's coverage is the colour's alpha.
const char* const kFragmentShader = R"(#version 330 core
in vec2 atlasAt;
uniform sampler2D atlas;
uniform vec3 color;
out vec4 fragment;
void main()
{
    fragment = vec4(color, texture(atlas, atlasAt).r);
}
)";

// Two triangles a glyph, four floats a corner: the pixel and the texel.
constexpr int kFloatsPerVertex = 4;

// What the text line changes, read before it draws and put back after.
struct TouchedState {
    // The starting values are GL's own initial state, the viewport aside. A query that GL refuses
    // leaves its variable untouched, so restoring then writes a valid value rather than garbage.
    GLint program = 0;
    GLint vertexArray = 0;
    GLint arrayBuffer = 0;
    GLint activeTexture = GL_TEXTURE0;
    GLint texture = 0;  // unit 0's
    GLint sampler = 0;  // unit 0's
    GLint viewport[4] = {};
    GLint blendSourceRgb = GL_ONE, blendDestinationRgb = GL_ZERO;
    GLint blendSourceAlpha = GL_ONE, blendDestinationAlpha = GL_ZERO;
    GLint blendEquationRgb = GL_FUNC_ADD, blendEquationAlpha = GL_FUNC_ADD;
    GLint unpackAlignment = 4;
    GLboolean blend = GL_FALSE, depthTest = GL_FALSE, cullFace = GL_FALSE, scissorTest = GL_FALSE,
              stencilTest = GL_FALSE;
};

void Switch(GLenum capability, GLboolean on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

// Reading has a side effect: texture unit 0 is active on return, and the texture code after it
// depends on that. The active unit is therefore read before the switch, and the texture and
// sampler bindings after it, since both queries answer for the active unit.
TouchedState ReadTouchedState(const ShaderGl& gl)
{
    TouchedState s;
    glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &s.vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &s.arrayBuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeTexture);
    gl.ActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
    glGetIntegerv(GL_SAMPLER_BINDING, &s.sampler);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    glGetIntegerv(GL_BLEND_SRC_RGB, &s.blendSourceRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &s.blendDestinationRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &s.blendSourceAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &s.blendDestinationAlpha);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &s.blendEquationRgb);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &s.blendEquationAlpha);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &s.unpackAlignment);
    s.blend = glIsEnabled(GL_BLEND);
    s.depthTest = glIsEnabled(GL_DEPTH_TEST);
    s.cullFace = glIsEnabled(GL_CULL_FACE);
    s.scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    s.stencilTest = glIsEnabled(GL_STENCIL_TEST);
    return s;
}

// Any state that MakeVertexArray, MakeTexture or DrawQuads newly changes has to be added here and
// in ReadTouchedState, or it leaks into the caller's frame.
void RestoreTouchedState(const ShaderGl& gl, const TouchedState& s)
{
    gl.UseProgram(static_cast<GLuint>(s.program));
    gl.BindVertexArray(static_cast<GLuint>(s.vertexArray));
    gl.BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(s.arrayBuffer));
    gl.ActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(s.texture));
    gl.BindSampler(0, static_cast<GLuint>(s.sampler));
    // The caller's unit comes back only after unit 0's texture is rebound, because glBindTexture
    // acts on the active unit.
    gl.ActiveTexture(static_cast<GLenum>(s.activeTexture));
    glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    gl.BlendFuncSeparate(static_cast<GLenum>(s.blendSourceRgb), static_cast<GLenum>(s.blendDestinationRgb),
                         static_cast<GLenum>(s.blendSourceAlpha), static_cast<GLenum>(s.blendDestinationAlpha));
    gl.BlendEquationSeparate(static_cast<GLenum>(s.blendEquationRgb), static_cast<GLenum>(s.blendEquationAlpha));
    glPixelStorei(GL_UNPACK_ALIGNMENT, s.unpackAlignment);
    Switch(GL_BLEND, s.blend);
    Switch(GL_DEPTH_TEST, s.depthTest);
    Switch(GL_CULL_FACE, s.cullFace);
    Switch(GL_SCISSOR_TEST, s.scissorTest);
    Switch(GL_STENCIL_TEST, s.stencilTest);
}

// Appends one vertex in the order the attribute pointers expect: pixel x and y, then the texel
// position as a fraction of the atlas. With an atlas 256 wide, s = 64 becomes 0.25.
void AddCorner(std::vector<GLfloat>& vertices, const FontAtlas& font, int x, int y, int s, int t)
{
    vertices.push_back(static_cast<GLfloat>(x));
    vertices.push_back(static_cast<GLfloat>(y));
    vertices.push_back(static_cast<GLfloat>(s) / static_cast<GLfloat>(font.width));
    vertices.push_back(static_cast<GLfloat>(t) / static_cast<GLfloat>(font.height));
}

// Appends six corners, 24 floats, as two triangles sharing the diagonal from top left to bottom
// right. glyph.top counts upwards while y grows downwards, hence the subtraction: pen 10, baseline
// 20, left 1, top 9 and a 6 x 9 bitmap give a quad from (11, 11) to (17, 20).
void AddGlyph(std::vector<GLfloat>& vertices, const FontAtlas& font, const FontGlyph& glyph, int penX, int baseline)
{
    const int left = penX + glyph.left;
    const int top = baseline - glyph.top;
    const int right = left + glyph.width;
    const int bottom = top + glyph.height;
    const int s0 = glyph.x, t0 = glyph.y, s1 = glyph.x + glyph.width, t1 = glyph.y + glyph.height;
    AddCorner(vertices, font, left, top, s0, t0);
    AddCorner(vertices, font, left, bottom, s0, t1);
    AddCorner(vertices, font, right, bottom, s1, t1);
    AddCorner(vertices, font, left, top, s0, t0);
    AddCorner(vertices, font, right, bottom, s1, t1);
    AddCorner(vertices, font, right, top, s1, t0);
}

// Returns 0 on failure, with the shader already deleted and the start of its log on stderr, so the
// caller has nothing to free for it.
GLuint CompiledShader(const ShaderGl& gl, GLenum kind, const char* source)
{
    const GLuint shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint compiled = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return shader;
    char log[512] = {};
    gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "orvex: the text line's shader does not compile: %s\n", log);
    gl.DeleteShader(shader);
    return 0;
}

}  // namespace

CoreTextLine::~CoreTextLine()
{
    // SetUp empties gl_ when loading fails, so a missing DeleteProgram means no objects exist. If
    // only the program failed, the names are still 0, which GL's delete calls ignore.
    if (!tried_ || !gl_.DeleteProgram)
        return;
    gl_.DeleteProgram(program_);
    gl_.DeleteVertexArrays(1, &vertexArray_);
    gl_.DeleteBuffers(1, &buffer_);
    glDeleteTextures(1, &texture_);
}

int CoreTextLine::Draw(const FontAtlas& font, int x, int y, std::string_view text, const GlColor& color, int width,
                       int height)
{
    // The shader divides by the client size, so an empty area must not reach it. It also does not
    // use up the single set-up attempt.
    if (width > 0 && height > 0 && Ready(font)) {
        const TouchedState saved = ReadTouchedState(gl_);
        DrawQuads(font, x, y, text, color, width, height);
        RestoreTouchedState(gl_, saved);
    }
    return x + TextAdvance(font, text);
}

bool CoreTextLine::Ready(const FontAtlas& font)
{
    if (!tried_) {
        // Set before the attempt, so that a failure is reported once and not retried on each Draw.
        tried_ = true;
        if (const char* failure = SetUp(font))
            std::fprintf(stderr, "orvex: DrawTextLine draws nothing in this context: %s\n", failure);
    }
    return program_ != 0;
}

// Returns null on success, otherwise the reason as text. The program comes first because its
// failure ends the set-up before the other objects are made.
const char* CoreTextLine::SetUp(const FontAtlas& font)
{
    if (const char* missing = gl_.Load()) {
        // A partly loaded table is dropped whole, which also tells the destructor to do nothing.
        gl_ = ShaderGl{};
        return missing;
    }
    if (!MakeProgram())
        return "its GLSL 330 program is refused";
    const TouchedState saved = ReadTouchedState(gl_);
    MakeVertexArray();
    MakeTexture(font);
    RestoreTouchedState(gl_, saved);
    return nullptr;
}

// Leaves program_ either linked and non-zero or 0, the value Ready tests. It runs before SetUp
// saves the state, so it puts the caller's current program back itself.
bool CoreTextLine::MakeProgram()
{
    const GLuint vertex = CompiledShader(gl_, GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = CompiledShader(gl_, GL_FRAGMENT_SHADER, kFragmentShader);
    GLint linked = GL_FALSE;
    if (vertex != 0 && fragment != 0) {
        program_ = gl_.CreateProgram();
        gl_.AttachShader(program_, vertex);
        gl_.AttachShader(program_, fragment);
        gl_.LinkProgram(program_);
        gl_.GetProgramiv(program_, GL_LINK_STATUS, &linked);
    }
    // A linked program keeps what it needs of its shaders.
    gl_.DeleteShader(vertex);
    gl_.DeleteShader(fragment);
    if (!linked) {
        gl_.DeleteProgram(program_);
        program_ = 0;
        return false;
    }
    sizeAt_ = gl_.GetUniformLocation(program_, "clientSize");
    colorAt_ = gl_.GetUniformLocation(program_, "color");
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    gl_.UseProgram(program_);
    // The sampler uniform names a texture unit, not a texture. It is kept in the program object,
    // so setting it once is enough for every later draw.
    gl_.Uniform1i(gl_.GetUniformLocation(program_, "atlas"), 0);
    gl_.UseProgram(static_cast<GLuint>(program));
    return true;
}

// The vertex array remembers the buffer and layout given here. DrawQuads refills that same buffer,
// so the pointers need no renewal. A vertex takes 16 bytes, with the texel position starting at
// byte 8.
void CoreTextLine::MakeVertexArray()
{
    gl_.GenVertexArrays(1, &vertexArray_);
    gl_.GenBuffers(1, &buffer_);
    gl_.BindVertexArray(vertexArray_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = kFloatsPerVertex * sizeof(GLfloat);
    gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(GLfloat)));
    gl_.EnableVertexAttribArray(0);
    gl_.EnableVertexAttribArray(1);
}

void CoreTextLine::MakeTexture(const FontAtlas& font)
{
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows of one byte a texel are not padded to four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Quads are as large as their bitmaps, so each pixel centre falls on a texel centre. Nearest
    // sampling returns the stored coverage unblurred and takes nothing from neighbouring glyphs.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only level 0 is uploaded; the limit tells GL that the texture is complete without further
    // levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.width, font.height, 0, GL_RED, GL_UNSIGNED_BYTE, font.coverage);
}

void CoreTextLine::DrawQuads(const FontAtlas& font, int x, int y, std::string_view text, const GlColor& color,
                             int width, int height)
{
    std::vector<GLfloat> vertices;
    const int baseline = y + font.ascent;
    int pen = x;
    // NextCodePoint moves at past the bytes it reads, which is why the loop has no increment of
    // its own.
    for (std::size_t at = 0; at < text.size();) {
        const FontGlyph& glyph = FindGlyph(font, NextCodePoint(text, at));
        // A blank glyph such as a space adds no quad but still moves the pen.
        if (glyph.width > 0 && glyph.height > 0)
            AddGlyph(vertices, font, glyph, pen, baseline);
        pen += glyph.advance;
    }
    if (vertices.empty())
        return;
    gl_.UseProgram(program_);
    gl_.Uniform2f(sizeAt_, static_cast<GLfloat>(width), static_cast<GLfloat>(height));
    gl_.Uniform3f(colorAt_, color.red, color.green, color.blue);
    gl_.BindVertexArray(vertexArray_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GLfloat)), vertices.data(),
                   GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // A sampler object left on the unit would override the texture's own filter and wrap settings.
    gl_.BindSampler(0, 0);
    // Must match the size passed to the shader, or quads would no longer land on whole pixels.
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // The destination's alpha stays the frame's.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    gl_.BlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    // The count is in vertices: three visible glyphs make 72 floats, thus 18 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / kFloatsPerVertex));
}

}  // namespace orvex
