// Keeps a file mapping from ending the process when the file is cut short
// under it.
#pragma once

#include <cstddef>

namespace orvex {

// Touching a page of a mapping past the file's end raises SIGBUS, and
// another program may shorten a file at any moment while it is decoded.
// While a range is watched, a fault on it puts zero pages where the lost
// ones were and marks the range, so that the reader runs on over zeros
// and its caller refuses the result; the decoder needs no unwinding.
// Faults elsewhere go to the handler the program had before, or end the
// process as they would have without us. Any thread may watch ranges.
class MappingGuard {
public:
    MappingGuard() = default;
    ~MappingGuard();
    MappingGuard(const MappingGuard&) = delete;
    MappingGuard& operator=(const MappingGuard&) = delete;

    // Starts watching size bytes from begin, a page-aligned mapping. False
    // when no guard can be given: the program has put its own SIGBUS
    // handler in place of ours, or too many ranges are watched at once;
    // the caller then reads the file instead of mapping it.
    bool Watch(const void* begin, std::size_t size);

    // Ends the watch, before the range is unmapped.
    void Stop();

    // True once a page of the watched range was lost and replaced.
    bool PagesLost() const;

private:
    int slot_ = -1;
};

}  // namespace orvex
