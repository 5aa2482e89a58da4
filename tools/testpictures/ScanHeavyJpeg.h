// Progressive JPEGs that cost a decoder one walk over every block per
// scan while holding almost no data: a flat grey picture whose every AC
// coefficient is sent on its own and refined bit by bit.
#pragma once

#include "BmpWriter.h"

// The scans of the full construction: the DC scan, then for each of the
// 63 AC coefficients a first scan and 10 refinements.
constexpr int kScanHeavyScans = 1 + 63 * 11;

// A valid progressive JPEG of one grey component, every sample 128, made
// of the first scans of the construction (at most kScanHeavyScans). Written
// byte by byte rather than by libjpeg, so that even 16384 x 16000 takes a
// moment and no coefficient buffer.
Bytes ScanHeavyJpeg(int width, int height, int scans = kScanHeavyScans);
