// Files that appear whole or not at all.
#pragma once

#include <string>
#include <vector>

namespace orvex {

// Makes bytes the contents of the file path: writes them to a new file
// beside it, of a hidden name no longer than path's own (so that every
// name and path the system takes for path it takes for that file too),
// flushes and closes that and renames it over path, so that
// a full disk, a write error or a crash leaves the old file as it was and
// no half-written one in its place. A replaced file keeps its permission
// bits; a link is followed and stays a link. False, with an English
// reason naming path, when anything fails; the new file is then removed.
// A path naming something other than a regular file is refused. On
// Windows (win32/WholeFileWin32.cpp) the new file is moved over
// the old one by MoveFileExW, keeps its attributes, and replaces a link
// itself rather than the file it names.
bool WriteWholeFile(const std::string& path, const std::vector<unsigned char>& bytes,
                    std::string& reason);

}  // namespace orvex
