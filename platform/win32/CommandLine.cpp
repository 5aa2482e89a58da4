#include "CommandLine.h"

#include "Utf16.h"

#include <windows.h>
#include <shellapi.h>

namespace orvex {

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // Without memory for the split, the ANSI arguments are all there is;
    // a name among them that is no UTF-8 is refused where it is used.
    if (!wide)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        arguments.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace orvex
