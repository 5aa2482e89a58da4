/*
 * Fills a table of GL function pointers from the current context and names the first required one
 * that is absent. The caller must make the context current before Load, and call through the
 * pointers only after it has returned null.
 */
#include "CoreGl.h"

#include <orvex/GlRequest.h>

namespace {

// Stores the address even when it is null, so a failed look-up leaves a null pointer behind.
// Function is deduced from the member, which gives the cast its type.
template <class Function>
bool Load(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(orvex::GetGlProcAddress(name));
    return function != nullptr;
}

}  // namespace

const char* CoreGl::Load()
{
    struct Entry {
        bool loaded;
        const char* name;
    };
    // Building the array does all the look-ups, in order, before any result is checked. The
    // leading :: is needed because the member Load hides the template of the same name.
    const Entry entries[] = {
        {::Load(CreateShader, "glCreateShader"), "glCreateShader"},
        {::Load(ShaderSource, "glShaderSource"), "glShaderSource"},
        {::Load(CompileShader, "glCompileShader"), "glCompileShader"},
        {::Load(GetShaderiv, "glGetShaderiv"), "glGetShaderiv"},
        {::Load(GetShaderInfoLog, "glGetShaderInfoLog"), "glGetShaderInfoLog"},
        {::Load(DeleteShader, "glDeleteShader"), "glDeleteShader"},
        {::Load(CreateProgram, "glCreateProgram"), "glCreateProgram"},
        {::Load(AttachShader, "glAttachShader"), "glAttachShader"},
        {::Load(LinkProgram, "glLinkProgram"), "glLinkProgram"},
        {::Load(GetProgramiv, "glGetProgramiv"), "glGetProgramiv"},
        {::Load(GetProgramInfoLog, "glGetProgramInfoLog"), "glGetProgramInfoLog"},
        {::Load(DeleteProgram, "glDeleteProgram"), "glDeleteProgram"},
        {::Load(UseProgram, "glUseProgram"), "glUseProgram"},
        {::Load(GetUniformLocation, "glGetUniformLocation"), "glGetUniformLocation"},
        {::Load(Uniform1f, "glUniform1f"), "glUniform1f"},
        {::Load(GenVertexArrays, "glGenVertexArrays"), "glGenVertexArrays"},
        {::Load(BindVertexArray, "glBindVertexArray"), "glBindVertexArray"},
        {::Load(DeleteVertexArrays, "glDeleteVertexArrays"), "glDeleteVertexArrays"},
        {::Load(GenBuffers, "glGenBuffers"), "glGenBuffers"},
        {::Load(BindBuffer, "glBindBuffer"), "glBindBuffer"},
        {::Load(BufferData, "glBufferData"), "glBufferData"},
        {::Load(DeleteBuffers, "glDeleteBuffers"), "glDeleteBuffers"},
        {::Load(VertexAttribPointer, "glVertexAttribPointer"), "glVertexAttribPointer"},
        {::Load(EnableVertexAttribArray, "glEnableVertexAttribArray"), "glEnableVertexAttribArray"},
    };
    // Kept out of the table because it is optional: the ARB name is tried only if the first fails,
    // and callers must test the pointer for null.
    if (!::Load(DebugMessageInsert, "glDebugMessageInsert"))
        ::Load(DebugMessageInsert, "glDebugMessageInsertARB");
    // Table order decides which name is reported when several are absent.
    for (const Entry& entry : entries)
        if (!entry.loaded)
            return entry.name;
    return nullptr;
}
