// The contexts a back-end tries for a request, best first: the one asked
// for, and for a wish the nearest weaker ones the driver may give
// instead. Each back-end turns an attempt into its window system's
// attributes (SDL's, EGL_KHR_create_context's, WGL_ARB_create_context's).
#pragma once

#include "GlRequest.h"

#include <vector>

namespace orvex {

struct TGlContextAttempt {
    // The window system's own context of its highest version, made with
    // no attributes: what every driver gives.
    bool legacy = false;
    int majorVersion = 1;
    int minorVersion = 0;
    // The version knows profiles (3.2 on); core tells which.
    bool profileMask = false;
    bool core = false;
    bool forwardCompatible = false;
    bool debug = false;
};

std::vector<TGlContextAttempt> GlContextAttempts(const TGlRequest& request);

}  // namespace orvex
