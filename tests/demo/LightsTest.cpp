// The demo's lights read back from GL, every parameter of all eight, after
// construction and after an intensity key has set them up again.
#include "DemoTestSupport.h"

#include <SDL.h>

#include <array>

namespace {

using Four = std::array<GLfloat, 4>;

struct Light {
    bool enabled = false;
    Four ambient{0, 0, 0, 1};
    Four diffuse{0, 0, 0, 1};
    Four specular{0, 0, 0, 1};
    Four position{0, 0, 1, 0};  // in eye coordinates, as GL keeps it
    Four spotDirection{0, 0, -1, 0};
    GLfloat spotExponent = 0;
    GLfloat spotCutoff = 180;
    GLfloat attenuation[3] = {1, 0, 0};
};

Light ReadLight(int n)
{
    const GLenum light = GL_LIGHT0 + n;
    Light l;
    l.enabled = glIsEnabled(light) == GL_TRUE;
    glGetLightfv(light, GL_AMBIENT, l.ambient.data());
    glGetLightfv(light, GL_DIFFUSE, l.diffuse.data());
    glGetLightfv(light, GL_SPECULAR, l.specular.data());
    glGetLightfv(light, GL_POSITION, l.position.data());
    l.spotDirection[3] = 0;
    glGetLightfv(light, GL_SPOT_DIRECTION, l.spotDirection.data());
    glGetLightfv(light, GL_SPOT_EXPONENT, &l.spotExponent);
    glGetLightfv(light, GL_SPOT_CUTOFF, &l.spotCutoff);
    glGetLightfv(light, GL_CONSTANT_ATTENUATION, &l.attenuation[0]);
    glGetLightfv(light, GL_LINEAR_ATTENUATION, &l.attenuation[1]);
    glGetLightfv(light, GL_QUADRATIC_ATTENUATION, &l.attenuation[2]);
    return l;
}

// The demo's table over GL's defaults; light 4's position is (0, -10, 10, 1)
// as the model-view matrix of the call left it, given here in eye
// coordinates.
std::array<Light, 8> DemoLights(const Four& spotPosition)
{
    std::array<Light, 8> lights;
    lights[0].diffuse = {1, 1, 1, 1};
    lights[0].specular = {1, 1, 1, 1};
    lights[1].enabled = true;
    lights[1].diffuse = {0.5f, 0.5f, 0.5f, 1};
    lights[4].enabled = true;
    lights[4].position = spotPosition;
    lights[4].diffuse = {0.3f, 0.3f, 0.3f, 1};
    lights[4].specular = {1, 1, 1, 1};
    lights[4].spotCutoff = 60;
    return lights;
}

// The position goes through a matrix product: within float rounding.
void ExpectLight(const Light& got, const Light& want)
{
    EXPECT_EQ(got.enabled, want.enabled);
    EXPECT_EQ(got.ambient, want.ambient);
    EXPECT_EQ(got.diffuse, want.diffuse);
    EXPECT_EQ(got.specular, want.specular);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got.position[i], want.position[i], 1e-4) << "position " << testing::PrintToString(got.position) << " component " << i;
    EXPECT_EQ(got.spotDirection, want.spotDirection);
    EXPECT_EQ(got.spotExponent, want.spotExponent);
    EXPECT_EQ(got.spotCutoff, want.spotCutoff);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(got.attenuation[i], want.attenuation[i]) << "attenuation " << i;
}

void ExpectDemoLights(const Four& spotPosition)
{
    const std::array<Light, 8> want = DemoLights(spotPosition);
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(testing::Message() << "GL_LIGHT" << n);
        ExpectLight(ReadLight(n), want[n]);
    }
}

// The last set-up of construction comes after a frame of the unturned
// view: the eye 10 away on +Z, then the shear of the cube, which takes
// (0, -10, 10) to (0, -10, 6) before the eye's -10 along Z.
TEST(DemoLights, AfterConstruction)
{
    DialogRecorder dialogs;
    TextureFolder folder({1, 2, 3});
    SpyForm1 form(nullptr);
    form.Create();
    ExpectDemoLights({0, -10, -4, 1});
}

// Whatever the keys and direct GL calls did to what the demo sets of
// lights 1 and 4, an intensity key sets it up again, under the matrix of the last frame:
// turned a quarter about Y, the sheared (0, -10, 6) lies at (6, -10, 0).
class DemoLightsAgain : public StillFormTest, public ::testing::WithParamInterface<int> {};

TEST_P(DemoLightsAgain, AfterAnIntensityKey)
{
    form->Phi = 90;
    form->RenderFrame();
    const Four wrong{0.9f, 0.1f, 0.2f, 1};
    glLightfv(GL_LIGHT1, GL_DIFFUSE, wrong.data());
    glDisable(GL_LIGHT1);
    glLightfv(GL_LIGHT4, GL_POSITION, wrong.data());
    glLightfv(GL_LIGHT4, GL_DIFFUSE, wrong.data());
    glLightfv(GL_LIGHT4, GL_SPECULAR, wrong.data());
    glLightf(GL_LIGHT4, GL_SPOT_CUTOFF, 10);
    glDisable(GL_LIGHT4);
    PushKey(*form, GetParam());
    PumpEvents();
    ExpectDemoLights({6, -10, -10, 1});
}

INSTANTIATE_TEST_SUITE_P(Keys, DemoLightsAgain, ::testing::Values(SDLK_EQUALS, SDLK_MINUS),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == SDLK_EQUALS ? std::string("equals") : std::string("minus");
                         });

}  // namespace
