// The catalogue's pictures as the parameters of a test: each case named,
// and printed, by its picture's file name.
#pragma once

#include "Catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

// googletest finds it beside TestPicture, in the global namespace.
inline void PrintTo(const TestPicture& picture, std::ostream* out)
{
    *out << picture.fileName;
}

// The file name with every character that is no letter or digit made '_'.
inline std::string PictureName(const ::testing::TestParamInfo<TestPicture>& info)
{
    std::string name = info.param.fileName;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
