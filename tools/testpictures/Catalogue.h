// Every generated test file with the pixels a correct loader returns.
#pragma once

#include "BmpWriter.h"
#include "Image.h"

#include <string>
#include <vector>

struct TestPicture {
    std::string fileName;
    Bytes bytes;
    Image expected;     // with the file's own alpha; LoadTexture gives 255 throughout
    int tolerance = 0;  // largest channel difference allowed, for JPEG
};

std::vector<TestPicture> TestPictures();

// Writes every test picture and every bomb into folder, which must exist,
// the large time bombs too when asked; false when a file cannot be written.
bool WriteTestPictures(const std::string& folder, bool large = false);

bool WriteBytes(const std::string& path, const Bytes& bytes);
