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
