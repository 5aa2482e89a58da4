// Input that came before a box opened keeps its place: Windows' box would
// dispatch it while open, and input then is dropped. It is taken out of the
// queue as the box opens and put back once it closes.
#pragma once

#include <windows.h>

#include <vector>

namespace orvex {

class HeldInput {
public:
    // Takes the key and mouse messages waiting in the thread's queue.
    HeldInput();
    // Posts them again, in their order.
    ~HeldInput();
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

private:
    std::vector<MSG> messages_;
};

}  // namespace orvex
