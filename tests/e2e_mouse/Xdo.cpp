/*
 * Runs an xdotool command line through the shell, reads its output to the end and only then takes
 * success from the exit status.
 */
#include "Xdo.h"

#include <cstdio>
#include <sys/wait.h>

XdoResult Xdo(const std::string& arguments)
{
    XdoResult result;
    FILE* pipe = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[256];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}
