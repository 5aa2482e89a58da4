// Finds the frame of the demo, drawn here by the Linux build, that a picture
// of the demo taken elsewhere (the Windows build under wine) shows:
//   demo_match SHOT.ppm FIRST_TICKS LAST_TICKS [KEY_CODE...]
// The demo form is made in the working folder (where it finds its
// textures) with a client area of the picture's size and its spin
// stopped; then its rotation timer is ticked by hand, and after each tick
// from FIRST_TICKS to LAST_TICKS the lights are set up again at that view
// (as the ambient keys do), the keys (Windows key codes, with one count of
// ticks only) are pressed and the frame is compared with the picture. The
// demo turns by the same steps at every tick, so a picture of the demo
// stopped after N ticks, its lights set up again, is the frame after N
// ticks here, however its lights stood before.
// Prints "ticks N largest_difference D pixels_off_by_more_than_1 K" for the
// closest frame, which it writes to the PPM file DEMO_MATCH_BEST names, if
// set; exits 0 when every pixel of it is within 1 level.
#include "Unit1.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // top row first
};

bool ReadPpm(const char* path, Picture& picture)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    if (!(in >> magic >> picture.width >> picture.height >> maxValue) || magic != "P6" || maxValue != 255 ||
        picture.width <= 0 || picture.height <= 0 || picture.width > 8192 || picture.height > 8192)
        return false;
    in.get();
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(picture.rgb.data()), picture.rgb.size()));
}

bool WritePpm(const char* path, const Picture& picture)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.rgb.data()), picture.rgb.size());
    return static_cast<bool>(out);
}

// The frame the last RenderFrame presented, top row first: the swap
// leaves it in the back buffer too, where the front buffer of a window
// on an X server without compositing reads back black.
Picture PresentedFrame(int width, int height)
{
    Picture frame{width, height, std::vector<unsigned char>(static_cast<size_t>(width) * height * 3)};
    std::vector<unsigned char> rows(frame.rgb.size());
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    const size_t stride = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + stride * (height - 1 - y), stride, frame.rgb.data() + stride * y);
    return frame;
}

struct Difference {
    int largest = 0;
    long offByMoreThanOne = 0;
};

Difference Compare(const Picture& a, const Picture& b)
{
    Difference d;
    for (size_t i = 0; i < a.rgb.size(); i += 3) {
        int largest = 0;
        for (size_t c = 0; c < 3; ++c)
            largest = std::max(largest, std::abs(a.rgb[i + c] - b.rgb[i + c]));
        d.largest = std::max(d.largest, largest);
        if (largest > 1)
            ++d.offByMoreThanOne;
    }
    return d;
}

// The demo form with the picture's client size, standing still. Its window
// stays hidden: it draws to its back buffer all the same, and neither
// covers the window pictured nor takes its keyboard focus.
bool StartStandingDemo(int width, int height)
{
    Application.CreateForm(Form1);
    Form1->RotationTimer->SetEnabled(false);
    Application.ProcessMessages();
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
    for (int i = 0; i < 100 && (Form1->ClientWidth() != width || Form1->ClientHeight() != height); ++i) {
        SDL_Delay(10);
        Application.ProcessMessages();
    }
    // The size may be the window's before the form heard of it.
    Form1->SetViewport();
    return Form1->ClientWidth() == width && Form1->ClientHeight() == height;
}

// The frame after the ticks, the lights set up again at that view and the
// keys pressed, one after another.
Picture FrameAfter(const Picture& shot, const std::vector<std::uint16_t>& keys)
{
    Form1->InitLighting();
    if (keys.empty())
        Form1->RenderFrame();
    for (std::uint16_t key : keys)
        Form1->FormKeyDown(Form1, key, TShiftState{});
    return PresentedFrame(shot.width, shot.height);
}

int Match(const Picture& shot, int firstTicks, int lastTicks, const std::vector<std::uint16_t>& keys,
          const char* bestPath)
{
    if (!StartStandingDemo(shot.width, shot.height)) {
        std::fprintf(stderr, "demo_match: the demo's client area did not become %dx%d\n", shot.width, shot.height);
        return 1;
    }
    int bestTicks = -1;
    Difference best;
    Picture bestFrame;
    for (int ticks = 0; ticks <= lastTicks; ++ticks) {
        if (ticks > 0)
            Form1->RotationTimer->OnTimer(Form1);
        if (ticks < firstTicks)
            continue;
        Picture frame = FrameAfter(shot, keys);
        const Difference d = Compare(frame, shot);
        if (bestTicks < 0 || d.offByMoreThanOne < best.offByMoreThanOne ||
            (d.offByMoreThanOne == best.offByMoreThanOne && d.largest < best.largest)) {
            bestTicks = ticks;
            best = d;
            bestFrame = std::move(frame);
        }
    }
    std::printf("ticks %d largest_difference %d pixels_off_by_more_than_1 %ld\n", bestTicks, best.largest,
                best.offByMoreThanOne);
    if (bestPath && !WritePpm(bestPath, bestFrame))
        std::fprintf(stderr, "demo_match: cannot write %s\n", bestPath);
    return best.offByMoreThanOne == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* bestPath = std::getenv("DEMO_MATCH_BEST");
    if (argc < 4) {
        std::fprintf(stderr, "usage: demo_match SHOT.ppm FIRST_TICKS LAST_TICKS [KEY_CODE...]\n");
        return 2;
    }
    Picture shot;
    if (!ReadPpm(argv[1], shot)) {
        std::fprintf(stderr, "demo_match: cannot read %s\n", argv[1]);
        return 2;
    }
    const int firstTicks = std::atoi(argv[2]);
    const int lastTicks = std::atoi(argv[3]);
    std::vector<std::uint16_t> keys;
    for (int i = 4; i < argc; ++i)
        keys.push_back(static_cast<std::uint16_t>(std::atoi(argv[i])));
    // A key's switch would flip again at every candidate: keys go with one count of ticks.
    if (firstTicks < 0 || lastTicks < firstTicks || (!keys.empty() && firstTicks != lastTicks)) {
        std::fprintf(stderr, "demo_match: give 0 <= FIRST_TICKS <= LAST_TICKS, equal when keys are given\n");
        return 2;
    }
    int status = 1;
    try {
        Application.Initialize();
        status = Match(shot, firstTicks, lastTicks, keys, bestPath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo_match: %s\n", e.what());
    }
    Application.Finalize();
    return status;
}
