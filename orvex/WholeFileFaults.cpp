/*
 * Hands every caller the same switches, by reference.
 */
#include "WholeFileFaults.h"

namespace orvex {

WholeFileFaults& FileFaults()
{
    // Built on first call, so static initialisation order cannot matter.
    static WholeFileFaults faults;
    return faults;
}

}  // namespace orvex
