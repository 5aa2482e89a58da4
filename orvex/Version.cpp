#include "OrvexVersion.h"

namespace orvex {

// The numbers of the headers this library was built with, which are its own.
TVersion Version() { return {ORVEX_VERSION_MAJOR, ORVEX_VERSION_MINOR, ORVEX_VERSION_PATCH}; }

#define ORVEX_TEXT(x) #x
#define ORVEX_NUMBER_TEXT(x) ORVEX_TEXT(x)
const char* VersionText()
{
    return ORVEX_NUMBER_TEXT(ORVEX_VERSION_MAJOR) "." ORVEX_NUMBER_TEXT(ORVEX_VERSION_MINOR) "." ORVEX_NUMBER_TEXT(
        ORVEX_VERSION_PATCH);
}

}  // namespace orvex
