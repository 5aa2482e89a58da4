// Tiny files that claim huge pictures or hide their fault deep in a huge
// one: a loader must refuse each before it allocates the picture.
#pragma once

#include "BmpWriter.h"

#include <string>
#include <vector>

struct TestBomb {
    std::string fileName;
    Bytes bytes;
};

std::vector<TestBomb> TestBombs();

// Files inside the size policy that cost a decoder time without end
// rather than memory: a progressive JPEG of hundreds of scans over a
// 2048 x 2048 picture, and with large, the same over 16384 x 16000,
// whose full decode took a minute.
std::vector<TestBomb> TestTimeBombs(bool large);
// Files of real size that make a reader inflate far more than they hold:
// compressed chunks of hundreds of MiB beside a small picture, a picture
// stream with far more data than its picture, a large picture from a
// small stream. Each is to be decoded, or refused, at the cost of its
// picture and no more. Made once a process: the streams take a moment to
// compress.
struct CostlyFile {
    std::string fileName;
    Bytes bytes;
    Bytes plain;  // the same picture without what makes the file costly: the cost to expect
};

const std::vector<CostlyFile>& CostlyFiles();
