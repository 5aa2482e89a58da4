/// @file
/// The program's command line as UTF-8 text, on every system.
#pragma once

#include <string>
#include <vector>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// The program's arguments in UTF-8, the program's own name first, as the
/// library's functions take file names (LoadTexture, SaveFrame). Windows
/// gives main its arguments in the ANSI code page, which has no room for
/// most letters: under code page 1252 "zdjęcie.jpg" comes as "zdjecie.jpg",
/// under 1250 its bytes are no UTF-8. There they are read from the UTF-16
/// command line instead, split as CommandLineToArgvW splits it. On Linux
/// they are argv as given: names are the bytes the system takes.
///
/// @code
/// int main(int argc, char** argv)
/// {
///     const std::vector<std::string> arguments = orvex::CommandLineArguments(argc, argv);
///     if (arguments.size() > 1)
///         PictureFile = arguments[1];
///     ...
/// }
/// @endcode
/// @param argc main's argument count
/// @param argv main's arguments
/// @return every argument, argv[0] first
/// @par Threads
/// Any thread.
/// @since 1.3
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace orvex
#pragma GCC visibility pop
