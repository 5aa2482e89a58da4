// The demo's GL work without Orvex: plain SDL2 and GL 1.1 with GLU, the
// same set-up, the same frame (the room, the sheared textured cube, the
// overlay's saved and restored state) and the same state changes for the
// same keys, drags and wheel steps. The soak runs it beside the demo: what
// both grow by is the GL driver's, not the framework's. Esc ends it.
//   soak_bare   (from a folder holding tekstura1.bmp .. tekstura3.bmp)
#include "BareScene.h"

#include <SDL.h>

#include <cstdio>
#include <initializer_list>

namespace {

// What one pass of the main loop hands to the next: Key and Mouse change it, the spin tick
// advances the angles, DrawFrame reads it. Light switches, fog, blending and smoothing are not
// here; GL's own state holds them.
struct View {
    float r = 10.0f;
    float phi = 0.0f;
    float theta = 0.0f;
    // The speeds are in tenths of a degree per tick: -10 turns phi by -1 degree every tick.
    float speedPhi = -10.0f;
    float speedTheta = 1.0f;
    bool dragging = false;
    int lastX = 0;
    int lastY = 0;
    float ambient = 0.5f;
    bool room = false;
    bool texturing = true;
};

// Light 1 keeps GL's default position, a direction along the z axis. Light 4 has w = 1, so it sits
// at a point, and GL transforms that point by the modelview matrix current at the call: identity
// at start-up, whatever the last frame left when an ambient key runs this again.
void SetupLights()
{
    const GLfloat diffuse1[] = {0.5f, 0.5f, 0.5f, 1.0f};
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse1);
    glEnable(GL_LIGHT1);
    const GLfloat position4[] = {0.0f, -10.0f, 10.0f, 1.0f};
    const GLfloat diffuse4[] = {0.3f, 0.3f, 0.3f, 1.0f};
    const GLfloat specular4[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT4, GL_POSITION, position4);
    glLightfv(GL_LIGHT4, GL_DIFFUSE, diffuse4);
    glLightfv(GL_LIGHT4, GL_SPECULAR, specular4);
    // The cutoff is measured from the cone's axis, so 60 gives a cone 120 degrees wide.
    glLightf(GL_LIGHT4, GL_SPOT_CUTOFF, 60.0f);
    glEnable(GL_LIGHT4);
}

// As the framework's lighting set-up, which the ambient keys run again.
void InitLighting(float intensity)
{
    // Running this again does more than change the ambient level: it also turns lights 1 and 4 and
    // blending back on if keys had switched them off. Fog gets its parameters here but is enabled
    // by its own key.
    const GLfloat ambient[] = {intensity, intensity, intensity, 1.0f};
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    SetupLights();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GLfloat fogColor[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glFogfv(GL_FOG_COLOR, fogColor);
    glFogf(GL_FOG_START, 0.0f);
    glFogf(GL_FOG_END, 100.0f);
    glFogf(GL_FOG_MODE, static_cast<GLfloat>(GL_LINEAR));
}

void SetViewport(int width, int height, float ambient)
{
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
    glEnable(GL_SCISSOR_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Height over width keeps pixels square: 500 / 870 is about 0.575, so the frustum is 0.1 wide
    // and about 0.057 high on each side of the axis. The width must not be zero.
    const double aspect = static_cast<double>(height) / width;
    glFrustum(-0.1, 0.1, -0.1 * aspect, 0.1 * aspect, 0.3, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
    InitLighting(ambient);
}

bool LoadTexture(GLuint name, const char* file)
{
    SDL_Surface* loaded = SDL_LoadBMP(file);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    // Freed before the check because both outcomes need it; SDL accepts a null surface here.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        std::fprintf(stderr, "soak_bare: cannot read %s: %s\n", file, SDL_GetError());
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // GL counts the row length in pixels and SDL's pitch is in bytes, hence the division by 4. It
    // is context state, so it goes back to 0 after the upload or later uploads would read rows of
    // this length.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, rgba->w, rgba->h, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(rgba);
    return true;
}

void DrawRoom(float d, float s)
{
    // Each row is a normal pointing into the room, then four corners; corner v starts at index 3 +
    // 3 * v, so the last one fills 12 to 14. The side at z = 0, towards the eye, stays open.
    const GLfloat walls[5][3 + 4 * 3] = {
        {0, 0, 1, -s, -s, -d, -s, s, -d, s, s, -d, s, -s, -d},
        {1, 0, 0, -s, -s, -d, -s, s, -d, -s, s, 0, -s, -s, 0},
        {-1, 0, 0, s, -s, -d, s, s, -d, s, s, 0, s, -s, 0},
        {0, -1, 0, -s, s, -d, s, s, -d, s, s, 0, -s, s, 0},
        {0, 1, 0, -s, -s, -d, s, -s, -d, s, -s, 0, -s, -s, 0},
    };
    glBegin(GL_QUADS);
    for (const auto& wall : walls) {
        glNormal3f(wall[0], wall[1], wall[2]);
        for (int v = 0; v < 4; ++v)
            glVertex3f(wall[3 + 3 * v], wall[4 + 3 * v], wall[5 + 3 * v]);
    }
    glEnd();
}

// The framework's overlay frame for a form that draws no overlay: every
// attribute saved, the pixel drawing's state set, all put back.
void OverlayStateRoundTrip(int width, int height)
{
    GLfloat color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // The two pushes need their two pops below, or the attribute stacks would fill up after a few
    // frames. Popping restores each switch to what it was, so fog turned on by a key is still on
    // for the next frame.
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glViewport(0, 0, width, height);
    for (GLenum feature : {GL_LIGHTING, GL_FOG, GL_DEPTH_TEST, GL_CULL_FACE, GL_ALPHA_TEST, GL_STENCIL_TEST,
                           GL_SCISSOR_TEST, GL_POLYGON_SMOOTH, GL_POLYGON_STIPPLE, GL_POLYGON_OFFSET_FILL,
                           GL_LINE_SMOOTH, GL_LINE_STIPPLE, GL_POINT_SMOOTH, GL_COLOR_LOGIC_OP, GL_INDEX_LOGIC_OP,
                           GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R,
                           GL_TEXTURE_GEN_Q, GL_COLOR_MATERIAL})
        glDisable(feature);
    glEnable(GL_BLEND);
    glPopClientAttrib();
    glPopAttrib();
}

void DrawFrame(const View& view, const GLuint* ids, int width, int height)
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    // Drawn before gluLookAt, so the room stays fixed to the eye while the cube turns and zooms.
    // Texturing is off at this point because each frame disables it after the scene.
    if (view.room) {
        glColor3f(0.0f, 0.0f, 1.0f);
        DrawRoom(24.9f, 3.0f);
    }
    gluLookAt(0.0, 0.0, view.r, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glRotatef(view.phi, 0.0f, 1.0f, 0.0f);
    glRotatef(view.theta, 1.0f, 0.0f, 0.0f);
    if (view.texturing)
        glEnable(GL_TEXTURE_2D);
    BareScene(ids);
    glDisable(GL_TEXTURE_2D);
    OverlayStateRoundTrip(width, height);
    glFlush();
}

void Toggle(GLenum capability)
{
    if (glIsEnabled(capability))
        glDisable(capability);
    else
        glEnable(capability);
}

void ToggleSmoothing()
{
    // Point smoothing decides for all three, so they end up in the same state even if they
    // differed before.
    const bool on = glIsEnabled(GL_POINT_SMOOTH);
    for (GLenum kind : {GL_POINT_SMOOTH, GL_LINE_SMOOTH, GL_POLYGON_SMOOTH}) {
        if (on)
            glDisable(kind);
        else
            glEnable(kind);
    }
}

float Clamped(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

// The demo's answer to a key; false for Esc.
bool Key(SDL_Keycode key, View& view)
{
    // The digit key codes and GL's light names both run consecutively, so key 4 toggles GL_LIGHT4.
    // Digits then fall through to the default case below.
    if (key >= SDLK_0 && key <= SDLK_7)
        Toggle(static_cast<GLenum>(GL_LIGHT0 + (key - SDLK_0)));
    switch (key) {
    case SDLK_ESCAPE:
        return false;
    case SDLK_EQUALS:
    case SDLK_MINUS:
        view.ambient = Clamped(view.ambient + (key == SDLK_EQUALS ? 0.01f : -0.01f));
        InitLighting(view.ambient);
        break;
    case SDLK_a:
        ToggleSmoothing();
        break;
    case SDLK_b:
        Toggle(GL_BLEND);
        break;
    case SDLK_m:
        Toggle(GL_FOG);
        break;
    case SDLK_n:
        view.room = !view.room;
        break;
    case SDLK_t:
        view.texturing = !view.texturing;
        break;
    default:
        break;
    }
    return true;
}

// The demo's mouse: a press stops the spin, a drag turns the cube, the
// last step of the drag keeps it spinning; the wheel moves the eye.
void Mouse(const SDL_Event& event, View& view)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Any press stops the spin, but the left button alone starts a drag; pressing another
        // button during a drag ends it.
        view.dragging = event.button.button == SDL_BUTTON_LEFT;
        view.lastX = event.button.x;
        view.lastY = event.button.y;
        view.speedPhi = 0.0f;
        view.speedTheta = 0.0f;
        break;
    case SDL_MOUSEBUTTONUP:
        view.dragging = false;
        break;
    case SDL_MOUSEMOTION:
        if (view.dragging) {
            // The speed is the last motion's raw pixel step. Moving 10 pixels turns the cube 2
            // degrees at once, and after the release it goes on at 1 degree per tick.
            view.speedPhi = static_cast<float>(event.motion.x - view.lastX);
            view.speedTheta = static_cast<float>(event.motion.y - view.lastY);
            view.phi += view.speedPhi / 5.0f;
            view.theta += view.speedTheta / 5.0f;
            view.lastX = event.motion.x;
            view.lastY = event.motion.y;
        }
        break;
    case SDL_MOUSEWHEEL: {
        // Steps multiply, so zooming feels even at any distance: 10 goes to 9 or to 11. A step
        // that would leave the range 0.5 to 90 is dropped, not clamped.
        const float stepped = (event.wheel.y > 0 ? 0.9f : 1.1f) * view.r;
        if (stepped > 0.5f && stepped < 90.0f)
            view.r = stepped;
        break;
    }
    default:
        break;
    }
}

}  // namespace

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    // SDL reads these attributes when it creates the window, so they must be set before it.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    const int width = 870;
    const int height = 500;
    SDL_Window* window = SDL_CreateWindow("soak bare", 193, 179, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "soak_bare: no GL window: %s\n", SDL_GetError());
        return 1;
    }
    View view;
    SetViewport(width, height, view.ambient);
    GLuint ids[3] = {0, 0, 0};
    glGenTextures(3, ids);
    const char* const files[3] = {"tekstura1.bmp", "tekstura2.bmp", "tekstura3.bmp"};
    for (int i = 0; i < 3; ++i)
        if (!LoadTexture(ids[i], files[i]))
            return 1;
    // The demo's rotation timer: a step of the spin and a frame every
    // 10 ms, and a frame after the input of each wait.
    bool running = true;
    Uint32 nextTick = SDL_GetTicks() + 10;
    while (running) {
        const Uint32 now = SDL_GetTicks();
        SDL_Event event;
        // The comparison guards the unsigned subtraction: at 1000 with the tick due at 1006 it
        // waits up to 6 ms, and once the tick is past it polls without waiting.
        bool any = SDL_WaitEventTimeout(&event, nextTick > now ? static_cast<int>(nextTick - now) : 0) != 0;
        while (any) {
            if (event.type == SDL_QUIT)
                running = false;
            else if (event.type == SDL_KEYDOWN)
                running = Key(event.key.keysym.sym, view) && running;
            else
                Mouse(event, view);
            any = SDL_PollEvent(&event) != 0;
        }
        if (SDL_GetTicks() >= nextTick) {
            if (!view.dragging) {
                view.phi += view.speedPhi / 10.0f;
                view.theta += view.speedTheta / 10.0f;
            }
            // Counted from now, not from the missed deadline, so a slow frame delays the spin and
            // no burst of catch-up steps follows: a 25 ms frame still brings one step.
            nextTick = SDL_GetTicks() + 10;
        }
        DrawFrame(view, ids, width, height);
        SDL_GL_SwapWindow(window);
    }
    // Textures go while their context is still current, then the context, then its window.
    glDeleteTextures(3, ids);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
