// The headless back-end's side of the test support: what EGL tells of the
// surface the current context draws to, and what the back-end's own queue
// holds. Paints and close requests are queued as any program queues input.
#include "GlTestSupport.h"

#include "headless/MessageQueue.h"
#include "headless/NativeWindow.h"

#include <EGL/egl.h>

bool DrawsOffscreen() { return true; }

bool AnyContextCurrent() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

std::string NativeCaption(TForm& form) { return orvex::headless::Native(form.Handle())->caption; }

void PushExpose(TForm& form) { form.QueueMessage(WM_PAINT); }

void PushCloseRequest(TForm& form) { form.QueueMessage(WM_CLOSE); }

bool NativeEventsWaiting() { return orvex::headless::MessagesWaiting(); }

DrawableSize CurrentDrawableSize()
{
    DrawableSize size;
    EGLint width = 0;
    EGLint height = 0;
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (eglQuerySurface(eglGetCurrentDisplay(), surface, EGL_WIDTH, &width) &&
        eglQuerySurface(eglGetCurrentDisplay(), surface, EGL_HEIGHT, &height))
        size = {width, height};
    return size;
}
