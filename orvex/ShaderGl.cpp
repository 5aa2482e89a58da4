/*
 * Fills the ShaderGl members with OpenGL functions looked up by name at run time, covering
 * shaders, programs, uniforms, vertex arrays, buffers, texture units, samplers and separate
 * blending. Load runs Take once for each function and reports the first one that was not found.
 * The members are ready to call as a set only after Load has returned null.
 */
#include "ShaderGl.h"

#include "GlRequest.h"

namespace orvex {

namespace {

// The pointer type is deduced from the member passed in, and the cast is unchecked, so the
// member's declared signature must match the named function. A failed lookup stores null in the
// member.
template <class Function>
bool Take(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(GetGlProcAddress(name));
    return function != nullptr;
}

}  // namespace

// Null means success; otherwise the result is the name of a missing function. It points to a
// string literal, so it stays valid after the local table is gone.
const char* ShaderGl::Load()
{
    struct Entry {
        bool loaded;
        const char* name;
    };
    // Building the table does the loading, from top to bottom, and a miss does not stop it. If
    // glBindSampler and glBlendFuncSeparate are both missing, both members become null, the rest
    // are still filled, and "glBindSampler" is returned. Each name stands twice, once for the
    // lookup and once for the report, and the two must agree.
    const Entry entries[] = {
        {Take(CreateShader, "glCreateShader"), "glCreateShader"},
        {Take(ShaderSource, "glShaderSource"), "glShaderSource"},
        {Take(CompileShader, "glCompileShader"), "glCompileShader"},
        {Take(GetShaderiv, "glGetShaderiv"), "glGetShaderiv"},
        {Take(GetShaderInfoLog, "glGetShaderInfoLog"), "glGetShaderInfoLog"},
        {Take(DeleteShader, "glDeleteShader"), "glDeleteShader"},
        {Take(CreateProgram, "glCreateProgram"), "glCreateProgram"},
        {Take(AttachShader, "glAttachShader"), "glAttachShader"},
        {Take(LinkProgram, "glLinkProgram"), "glLinkProgram"},
        {Take(GetProgramiv, "glGetProgramiv"), "glGetProgramiv"},
        {Take(GetProgramInfoLog, "glGetProgramInfoLog"), "glGetProgramInfoLog"},
        {Take(DeleteProgram, "glDeleteProgram"), "glDeleteProgram"},
        {Take(UseProgram, "glUseProgram"), "glUseProgram"},
        {Take(GetUniformLocation, "glGetUniformLocation"), "glGetUniformLocation"},
        {Take(Uniform1i, "glUniform1i"), "glUniform1i"},
        {Take(Uniform2f, "glUniform2f"), "glUniform2f"},
        {Take(Uniform3f, "glUniform3f"), "glUniform3f"},
        {Take(GenVertexArrays, "glGenVertexArrays"), "glGenVertexArrays"},
        {Take(BindVertexArray, "glBindVertexArray"), "glBindVertexArray"},
        {Take(DeleteVertexArrays, "glDeleteVertexArrays"), "glDeleteVertexArrays"},
        {Take(GenBuffers, "glGenBuffers"), "glGenBuffers"},
        {Take(BindBuffer, "glBindBuffer"), "glBindBuffer"},
        {Take(BufferData, "glBufferData"), "glBufferData"},
        {Take(DeleteBuffers, "glDeleteBuffers"), "glDeleteBuffers"},
        {Take(VertexAttribPointer, "glVertexAttribPointer"), "glVertexAttribPointer"},
        {Take(EnableVertexAttribArray, "glEnableVertexAttribArray"), "glEnableVertexAttribArray"},
        {Take(ActiveTexture, "glActiveTexture"), "glActiveTexture"},
        {Take(BindSampler, "glBindSampler"), "glBindSampler"},
        {Take(BlendFuncSeparate, "glBlendFuncSeparate"), "glBlendFuncSeparate"},
        {Take(BlendEquationSeparate, "glBlendEquationSeparate"), "glBlendEquationSeparate"},
    };
    for (const Entry& entry : entries)
        if (!entry.loaded)
            return entry.name;
    return nullptr;
}

}  // namespace orvex
