// Shared helpers of the texture loader tests: loading with recorded
// message boxes inside a scratch folder that is the working directory.
#pragma once

#include "Catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Sizes a failed load must leave alone.
constexpr int kUntouchedWidth = -7;
constexpr int kUntouchedHeight = -9;

struct LoadResult {
    std::unique_ptr<std::uint32_t[]> pixels;
    int width = kUntouchedWidth;
    int height = kUntouchedHeight;
    std::vector<std::string> messages;
    std::vector<std::string> logLines;  // written to stderr during the load
    std::string reason;                 // given by LoadPicture on failure
};

// The path and the bytes of a file written by the test picture generator.
std::string GeneratedPath(const std::string& fileName);
Bytes GeneratedBytes(const std::string& fileName);

// Calls LoadTexture with the untouched sizes and records every box and
// every line written to stderr.
LoadResult LoadRecorded(const std::string& fileName);
// The same for LoadPicture, which keeps the file's alpha.
LoadResult LoadPictureRecorded(const std::string& fileName);

// Runs each test in a fresh folder made the working directory, so that
// relative texture names resolve there.
class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::string previous_;
    std::string folder_;
};
