// The least a program needs for the demo's first frame: SDL2 opens a shown
// GL window with the demo form's pixel format and size, stb_image reads
// the demo's three textures from the working folder and GLU makes their
// mipmaps as the demo does, the projection and lights are set, and the
// demo's scene is drawn with the same GL calls as its frame
// (BareFrameCalls) and swapped.
#include "BareFrameCalls.h"
#include "FirstFrameReport.h"

#include <SDL.h>
#include <stb_image.h>

#include <cstdio>

namespace {

constexpr int kWidth = 870;
constexpr int kHeight = 500;

bool MakeTexture(GLuint name, const char* file)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file, &width, &height, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "startup_bare: cannot load %s: %s\n", file, stbi_failure_reason());
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
    return true;
}

// The demo's view and lighting, once.
void SetUpView()
{
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double aspect = double(kHeight) / kWidth;
    glFrustum(-0.1, 0.1, -0.1 * aspect, 0.1 * aspect, 0.3, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat ambient[] = {0.5f, 0.5f, 0.5f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    const GLfloat diffuse[] = {0.5f, 0.5f, 0.5f, 1.0f};
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    glEnable(GL_LIGHT1);
}

}  // namespace

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_Window* window =
        SDL_CreateWindow("bare", 193, 179, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        return 1;
    GLuint textures[3] = {0, 0, 0};
    glGenTextures(3, textures);
    const char* const files[3] = {"tekstura1.bmp", "tekstura2.bmp", "tekstura3.bmp"};
    for (int i = 0; i < 3; ++i)
        if (!MakeTexture(textures[i], files[i]))
            return 1;
    SetUpView();
    BareFrameCalls(textures);
    SDL_GL_SwapWindow(window);
    ReportFirstFrame();
    glDeleteTextures(3, textures);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
