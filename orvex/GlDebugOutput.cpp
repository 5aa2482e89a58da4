// GL's debug messages to the form's handler: KHR_debug's (GL 4.3) or
// ARB_debug_output's callback, synchronous, so that a message comes on the
// GUI thread inside the call that caused it.
#include "GlForm.h"
#include "OpenGl.h"

#include <cstdio>
#include <cstring>

// GL's own calling convention (APIENTRY, which OpenGl.h does not leave
// defined on Windows).
#ifdef _WIN32
#define ORVEX_GL_CALL __stdcall
#else
#define ORVEX_GL_CALL
#endif

namespace orvex {

namespace {

void ORVEX_GL_CALL DeliverDebugMessage(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length,
                                  const GLchar* text, const void* form)
{
    const TGlDebugHandler& handler = static_cast<const TGlForm*>(form)->OnGlDebugMessage;
    if (!handler)
        return;
    TGlDebugMessage message;
    message.Source = source;
    message.Type = type;
    message.Id = id;
    message.Severity = severity;
    if (text)
        message.Text.assign(text, length >= 0 ? std::size_t(length) : std::strlen(text));
    // Nothing may unwind through the driver's frames.
    try {
        handler(message);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvex: the GL debug message handler threw: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "orvex: the GL debug message handler threw\n");
    }
}

using Callback = void(ORVEX_GL_CALL*)(GLDEBUGPROC, const void*);

}  // namespace

void TGlForm::StartDebugOutput()
{
    auto install = reinterpret_cast<Callback>(GetGlProcAddress("glDebugMessageCallback"));
    if (!install)
        install = reinterpret_cast<Callback>(GetGlProcAddress("glDebugMessageCallbackARB"));
    if (!install)
        return;
    install(&DeliverDebugMessage, this);
    // GL_DEBUG_OUTPUT is KHR_debug's; an ARB_debug_output context answers
    // its name with an error, which is not left for the form to find.
    glEnable(GL_DEBUG_OUTPUT);
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    for (int read = 0; read < 16 && glGetError() != GL_NO_ERROR; ++read) {
    }
}

}  // namespace orvex
