/*
 * Keeps one flag for the process, false until told otherwise.
 */
#include "Started.h"

namespace orvex {

namespace {

bool started = false;

}  // namespace

bool WindowSystemStarted() { return started; }

void NoteWindowSystemStarted(bool now) { started = now; }

}  // namespace orvex
