/*
 * Copies a text into a fixed array ahead of time and later hands it to writev with any extra
 * parts, so that writing builds no string.
 */
#include "ReadyLine.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace orvex::sdl {

void ReadyLine::Set(const std::string& text)
{
    // No terminator is stored, the length stands for it: a text of 300 bytes keeps its first 256.
    length_ = std::min(text.size(), sizeof text_);
    std::memcpy(text_, text.data(), length_);
}

void ReadyLine::Write() const { Write({}); }

void ReadyLine::Write(std::initializer_list<std::string_view> after) const
{
    constexpr std::size_t kMostParts = 8;
    iovec parts[1 + kMostParts];
    parts[0] = {const_cast<char*>(text_), length_};
    std::size_t count = 1;
    for (std::string_view part : after) {
        // count starts at 1 for the stored text, so it is 9 after eight parts and a ninth is left
        // out.
        if (count > kMostParts)
            break;
        parts[count++] = {const_cast<char*>(part.data()), part.size()};
    }
    // One call, so that the line comes whole between other writers' lines.
    [[maybe_unused]] const ssize_t written = writev(STDERR_FILENO, parts, static_cast<int>(count));
}

}  // namespace orvex::sdl
