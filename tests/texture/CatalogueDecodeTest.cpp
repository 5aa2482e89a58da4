// Every generated picture decoded from memory gives its known pixels: the
// readers' interface alone, as the system's JPEG decoder serves it (libjpeg,
// or the Windows Imaging Component on Windows).
#include "Catalogue.h"
#include "CatalogueParams.h"
#include "PictureReaders.h"
#include "KnownPixels.h"

#include <gtest/gtest.h>

using namespace orvex;

namespace {

class CatalogueDecodeTest : public ::testing::TestWithParam<TestPicture> {};

TEST_P(CatalogueDecodeTest, GivesTheKnownPixelsTopRowFirst)
{
    const TestPicture& c = GetParam();
    ASSERT_FALSE(c.bytes.empty()) << "no bytes for " << c.fileName;
    Picture picture;

    const PictureStatus status = DecodePicture(c.bytes.data(), c.bytes.size(),
                                               PictureFormatOfName(c.fileName), picture);

    ASSERT_TRUE(status.Ok()) << status.reason;
    EXPECT_TRUE(HasTheKnownPixels(picture.pixels.get(), picture.width, picture.height, c));
}

TEST_P(CatalogueDecodeTest, WithItsAlphaGivesTheKnownPixels)
{
    const TestPicture& c = GetParam();
    ASSERT_FALSE(c.bytes.empty()) << "no bytes for " << c.fileName;
    Picture picture;

    const PictureStatus status = DecodePicture(c.bytes.data(), c.bytes.size(),
                                               PictureFormatOfName(c.fileName), picture,
                                               PictureAlpha::FromFile);

    ASSERT_TRUE(status.Ok()) << status.reason;
    EXPECT_TRUE(HasTheKnownPixels(picture.pixels.get(), picture.width, picture.height, c, true));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueDecodeTest, ::testing::ValuesIn(TestPictures()),
                         PictureName);

}  // namespace
