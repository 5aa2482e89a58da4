#include "DemoTestSupport.h"

#include <cstring>

namespace {

using Vec3 = std::array<double, 3>;

// A point through a GL matrix in column order.
Vec3 Apply(const std::array<GLfloat, 16>& m, const Vec3& p)
{
    Vec3 out{};
    for (int row = 0; row < 3; ++row)
        out[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row];
    return out;
}

class DemoScene : public StillFormTest {};

// The shear follows the camera: a corner of the cube lands where the
// camera alone puts the sheared point.
TEST_F(DemoScene, ShearsTheCubeAfterTheCamera)
{
    form->Phi = 35.0f;
    form->Theta = -20.0f;
    form->X = 0.5f;
    form->RenderFrame();
    const struct {
        Vec3 corner;
        Vec3 drawnAt;
    } cases[] = {
        {{1, 1, 1}, {1, 1.2, 1.4}},
        {{1, -1, 1}, {1, -0.8, 0.6}},
        {{-1, -1, -1}, {-1, -1.2, -1.4}},
    };
    for (const auto& c : cases) {
        const Vec3 drawn = Apply(form->scene.modelviewAfter, c.corner);
        const Vec3 expected = Apply(form->scene.modelviewBefore, c.drawnAt);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(drawn[i], expected[i], 1e-5) << "corner " << c.corner[0] << c.corner[1] << c.corner[2];
    }
}

// With no camera turn or pan the camera only moves the eye back, so what
// DrawScene multiplies on shows as the transposed shear GL received.
TEST_F(DemoScene, MultipliesTheShearInColumnOrder)
{
    form->RenderFrame();
    const std::array<GLfloat, 16> eyeBack{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -10, 1};
    ASSERT_EQ(form->scene.modelviewBefore, eyeBack);
    const std::array<GLfloat, 16> columns{1, 0.2f, 0, 0, 0, 1, 0.4f, 0, 0, 0, 1, 0, 0, 0, -10, 1};
    EXPECT_EQ(form->scene.modelviewAfter, columns);
}

TEST_F(DemoScene, LeavesTheSpecularOffAndNoTextureBound)
{
    form->RenderFrame();
    form->RenderFrame();
    EXPECT_EQ(form->scene.colorControl, GL_SINGLE_COLOR);
    EXPECT_EQ(form->scene.specular, (std::array<GLfloat, 4>{0, 0, 0, 1}));
    EXPECT_EQ(form->scene.shininess, 0.0f);
    EXPECT_EQ(form->scene.textureBinding, 0);
    EXPECT_EQ(form->scene.colour, (std::array<GLfloat, 4>{1, 1, 1, 1}));
}

std::vector<std::uint32_t> Words(const std::vector<float>& values)
{
    std::vector<std::uint32_t> words(values.size());
    std::memcpy(words.data(), values.data(), values.size() * sizeof(float));
    return words;
}

TEST(TransposeMatrix, TwiceGivesTheMatrixBackWordForWord)
{
    // A NaN with a payload and a negative zero must come back untouched.
    std::uint32_t nanWord = 0x7FA00001u;
    float nan = 0.0f;
    std::memcpy(&nan, &nanWord, sizeof nan);
    for (int n : {2, 3, 4}) {
        std::vector<float> matrix(static_cast<std::size_t>(n) * n);
        for (std::size_t i = 0; i < matrix.size(); ++i)
            matrix[i] = static_cast<float>(i) + 0.5f;
        matrix[1] = nan;
        matrix[n] = -0.0f;
        const std::vector<float> original = matrix;
        EXPECT_EQ(TransposeMatrix(matrix.data(), n), matrix.data());
        EXPECT_EQ(Words({matrix[1]}), Words({original[n]})) << n;
        EXPECT_EQ(Words({matrix[n]}), Words({original[1]})) << n;
        TransposeMatrix(matrix.data(), n);
        EXPECT_EQ(Words(matrix), Words(original)) << n;
    }
}

TEST(TransposeMatrix, OfSizeZeroOrOneChangesNothing)
{
    for (int n : {0, 1}) {
        std::vector<float> guard{7.0f, 8.0f};
        EXPECT_EQ(TransposeMatrix(guard.data(), n), guard.data());
        EXPECT_EQ(guard, (std::vector<float>{7.0f, 8.0f})) << n;
    }
}

}  // namespace
