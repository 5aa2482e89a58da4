/*
 * Reaches the window system's own objects behind forms and contexts, and holds the program's
 * single event filter.
 */
#include "NativeAccess.h"

#include "WindowSystem.h"

namespace orvex {

namespace {

TNativeEventFilter& Hook()
{
    static TNativeEventFilter hook;
    return hook;
}

}  // namespace

void* NativeWindowOf(const TForm& form)
{
    if (!form.HandleAllocated())
        return nullptr;
    return NativeWindowHandle(const_cast<TForm&>(form).Handle());
}

void* NativeContextOf(HGLRC context) { return context ? NativeContextHandle(context) : nullptr; }

void SetNativeEventFilter(TNativeEventFilter hook) { Hook() = std::move(hook); }

// An empty filter takes nothing; calling it would throw std::bad_function_call.
bool NativeEventFilterTakes(void* event) { return Hook() && Hook()(event); }

}  // namespace orvex
