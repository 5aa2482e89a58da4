// File to mipmapped texture for a 4096 x 4096 picture: the one call,
// LoadGLTexture, beside the demo's way, LoadTexture and gluBuild2DMipmaps,
// in the same context, rounds interleaved and their medians kept. Each
// round ends with glFinish, so that work the GL defers is counted.
#include "BenchRow.h"
#include "Catalogue.h"
#include "GLTexture.h"
#include "Orvex.h"
#include "PngWriter.h"
#include "Teksturowanie.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace orvex;

namespace {

constexpr int kSize = 4096;
constexpr int kRounds = 7;

// A form with an empty scene, shown so that both ways of loading have a GL context to work in.
class PlainForm : public TOrvex {
public:
    explicit PlainForm(TComponent* owner) : TOrvex(owner, Resource()) {}
    void DrawScene() override {}

private:
    static TFormResource Resource()
    {
        TFormResource resource;
        resource.Width = 64;
        resource.Height = 48;
        resource.Caption = "Form1";
        return resource;
    }
};

// Both loaders already finish their upload before they delete the texture; the glFinish here
// brings the deletion into the time as well.
double Milliseconds(void (*load)(const std::string&), const std::string& path)
{
    const auto start = std::chrono::steady_clock::now();
    load(path);
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void OneCall(const std::string& path)
{
    std::string reason;
    GLuint texture = LoadGLTexture(path, &reason);
    // A zero name means the load failed. The program ends here, so a failed load can never enter
    // the medians as a fast one.
    if (!texture) {
        std::fprintf(stderr, "bench_gltexture: %s\n", reason.c_str());
        std::exit(1);
    }
    glFinish();
    glDeleteTextures(1, &texture);
}

// Part of the demo's set-up, for one texture.
void DemosWay(const std::string& path)
{
    int width = 0;
    int height = 0;
    // The caller owns the array LoadTexture returns. It has to outlive gluBuild2DMipmaps, which
    // reads it, and is freed on return, inside the measured time.
    std::unique_ptr<std::uint32_t[]> pixels(LoadTexture(path, &width, &height));
    if (!pixels)
        std::exit(1);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Takes four bytes a pixel and keeps three components, so alpha is dropped. It builds every
    // level whatever the filter above says: for 4096 x 4096 that is 13, from 4096 down to 1.
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    glFinish();
    glDeleteTextures(1, &texture);
}

void Measure(const char* label, const std::string& path)
{
    std::vector<double> ours;
    std::vector<double> theirs;
    OneCall(path);  // the first upload pays for the GL's own set-up
    for (int i = 0; i < kRounds; ++i) {
        ours.push_back(Milliseconds(OneCall, path));
        theirs.push_back(Milliseconds(DemosWay, path));
    }
    // Of the 7 sorted times the median is the one at index 7 / 2 = 3, so up to three slow rounds
    // cannot move it beyond the range of the others.
    PrintBenchRow(label, Median(ours), "LoadTexture + gluBuild2DMipmaps", Median(theirs), "ms");
}

}  // namespace

int main()
{
    // mkdtemp writes the folder's name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/orvex-gltexture-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const Image large = LargeImage(kSize);
    BmpVariant bmp;
    WriteBytes(folder + "/large.bmp", EncodeBmp(large, bmp));
    WriteBytes(folder + "/large.png", EncodeRgbaPng(large));
    int status = 0;
    try {
        // Set before the form exists, so that no message box can stop the run to wait for a click.
        SetDialogSink([](const DialogRecord&) {});
        Application.Initialize();
        auto form = std::make_unique<PlainForm>(nullptr);
        form->Create();
        form->Show();
        Application.ProcessMessages();
        std::printf("GL %s\n", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        Measure("LoadGLTexture, BMP 4096x4096 file to mipmapped texture (aim <= 0.5)",
                folder + "/large.bmp");
        Measure("LoadGLTexture, PNG 4096x4096 file to mipmapped texture", folder + "/large.png");
        // The form goes before Application.Finalize. When something throws, leaving the try block
        // destroys it, which keeps the same order.
        form.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_gltexture: %s\n", e.what());
        status = 1;
    }
    Application.Finalize();
    std::filesystem::remove_all(folder);
    return status;
}
