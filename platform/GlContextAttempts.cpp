#include "GlContextAttempts.h"

namespace orvex {

namespace {

// A request the legacy context meets whatever the driver is: no version
// past 2.1, no profile, no flags.
bool LegacyMeets(const TGlRequest& request)
{
    return request.MajorVersion < 3 && request.Profile == TGlProfile::Compatibility && !request.Debug &&
           !request.ForwardCompatible;
}

TGlContextAttempt Asked(const TGlRequest& request)
{
    TGlContextAttempt attempt;
    attempt.majorVersion = request.MajorVersion;
    attempt.minorVersion = request.MinorVersion;
    attempt.profileMask = request.MajorVersion > 3 || (request.MajorVersion == 3 && request.MinorVersion >= 2);
    attempt.core = request.Profile == TGlProfile::Core;
    attempt.forwardCompatible = request.ForwardCompatible;
    attempt.debug = request.Debug;
    return attempt;
}

}  // namespace

std::vector<TGlContextAttempt> GlContextAttempts(const TGlRequest& request)
{
    TGlContextAttempt legacy;
    legacy.legacy = true;
    if (LegacyMeets(request))
        return {legacy};
    std::vector<TGlContextAttempt> attempts{Asked(request)};
    if (request.Required)
        return attempts;
    // A debug context is the first thing to give up, then the version:
    // a core profile of 3.2, before the driver's own context.
    if (request.Debug) {
        TGlContextAttempt quiet = attempts.front();
        quiet.debug = false;
        attempts.push_back(quiet);
    }
    if (request.Profile == TGlProfile::Core && attempts.front().majorVersion * 10 + attempts.front().minorVersion > 32) {
        TGlContextAttempt core32 = attempts.back();
        core32.majorVersion = 3;
        core32.minorVersion = 2;
        attempts.push_back(core32);
    }
    attempts.push_back(legacy);
    return attempts;
}

}  // namespace orvex
