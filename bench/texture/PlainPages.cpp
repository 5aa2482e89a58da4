#include "PlainPages.h"

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<bool> plain{false};

}  // namespace

PlainPages::PlainPages()
{
    plain = true;
}

PlainPages::~PlainPages()
{
    plain = false;
}

// The program's own madvise comes before the C library's, for the loader's
// calls too. Advice that only changes how pages are backed or when they are
// faulted is what the plain side goes without; the rest passes, and
// nothing else here calls it.
extern "C" int madvise(void* address, std::size_t length, int advice) noexcept
{
    const bool pageAdvice = advice == MADV_HUGEPAGE || advice == MADV_POPULATE_WRITE;
    if (plain && pageAdvice)
        return 0;
    return static_cast<int>(syscall(SYS_madvise, address, length, advice));
}
