// With no desktop to share it with, the clipboard is the program's own:
// what it puts there, it pastes back.
#include "WindowSystemTable.h"

namespace orvex::headless {

namespace {

std::string& Held()
{
    static std::string text;
    return text;
}

}  // namespace

bool NativeClipboardText(std::string& text)
{
    text = Held();
    return !text.empty();
}

bool SetNativeClipboardText(const std::string& text)
{
    Held() = text;
    return true;
}

}  // namespace orvex::headless
