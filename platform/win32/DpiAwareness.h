// Per-monitor DPI awareness: Windows then gives every position and size in
// the screen's own pixels, and scales nothing behind the program's back.
#pragma once

namespace orvex {

// The best awareness this Windows has, asked for at run time: the calls
// came with Windows 10 1703, 8.1 and Vista. Does nothing when the
// program's manifest has set it already.
void BecomeDpiAware();

}  // namespace orvex
