// A cross build's test files, written by the build machine's generator
// (tools/host), which has the encoders that the target system lacks.
#pragma once

#include "BmpWriter.h"

#include <string>

// The bytes of the generated file fileName; empty, with a line on stderr,
// when it is missing: the tests that use it then fail on their own checks.
Bytes GeneratedOnTheBuildMachine(const std::string& fileName);
