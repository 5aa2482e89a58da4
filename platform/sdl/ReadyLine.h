// A line for stderr made ready before the program ends from where nothing
// may be allocated any more: Xlib's handler of a broken connection, the
// end's watch thread while the GUI thread may hold the allocator's lock.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orvex::sdl {

class ReadyLine {
public:
    // Keeps the text, cut to the room there is.
    void Set(const std::string& text);
    // One write to stderr, nothing else.
    void Write() const;
    // One write to stderr: the text, then the parts (up to 8), which must
    // not need the allocator either.
    void Write(std::initializer_list<std::string_view> after) const;

private:
    char text_[256] = {};
    std::size_t length_ = 0;
};

}  // namespace orvex::sdl
