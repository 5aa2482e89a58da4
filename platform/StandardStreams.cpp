#include "StandardStreams.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace orvex {

#ifndef _WIN32

void OpenClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is fd itself, as those below it are open.
        // Inherited on exec like any standard stream.
        const int opened = open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

#else

// A Windows process without a console or with a handle closed gets none
// that a file or a connection can take over.
void OpenClosedStandardStreams() {}

#endif

}  // namespace orvex
