// The demo form: a sheared, lit cube carrying three textures.
#pragma once

#include "Orvex.h"

using namespace orvex;

class TForm1 : public TOrvex {
public:
    explicit TForm1(TComponent* owner);

    // After the framework's set-up: the demo's view values, the steady
    // spin, the textures and the caption.
    void Create() override;

    void DrawScene() override;
    void ShowAbout() override;
    void SetupLights() override;

    void DrawTexturedCube(float halfEdge);

    void FormClose(TObject* sender, TCloseAction& action);
    void FormKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);

    GLuint GLIds[3] = {0, 0, 0};

private:
    void LoadTextures();
    static void MakeTexture(GLuint name, int width, int height, const std::uint32_t* pixels);
};

// Transposes the n x n matrix in place and returns it.
float* TransposeMatrix(float* matrix, int n);

extern TForm1* Form1;
