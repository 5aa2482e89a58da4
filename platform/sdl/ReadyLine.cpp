#include "ReadyLine.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace orvex::sdl {

void ReadyLine::Set(const std::string& text)
{
    length_ = std::min(text.size(), sizeof text_);
    std::memcpy(text_, text.data(), length_);
}

void ReadyLine::Write() const
{
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text_, length_);
}

}  // namespace orvex::sdl
