// TOrvex: a form whose whole client area is an OpenGL surface. It owns the
// rendering context and draws every frame (background, the stationary
// room, camera, axes, scene transform, swap); a derived form supplies the
// scene by overriding DrawScene, and its lights by overriding SetupLights.
#pragma once

#include "Application.h"
#include "Dialogs.h"
#include "Form.h"
#include "GlSurface.h"
#include "Messages.h"
#include "Timer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

// A colour 0x00BBGGRR: red in the low byte; the top byte is ignored.
using TColor = std::uint32_t;

class TOrvex : public TForm {
public:
    explicit TOrvex(TComponent* owner, TFormResource resource = {});
    ~TOrvex() override;

    // Acquires the device and rendering contexts, sets the viewport, the
    // projection and the lighting, and writes the caption. Each failed
    // step is reported once and the next one runs regardless.
    void Create() override;

    void WndProc(TMessage& message) override;

    // Renders and presents one frame.
    virtual void RenderFrame();
    // The derived form's scene, drawn with the camera and scene transform
    // on the model-view matrix.
    virtual void DrawScene() = 0;
    // The F1 box.
    virtual void ShowAbout();
    // Lighting, blending and fog; calls SetupLights between them.
    virtual void InitLighting();
    // The derived form's lights; none here.
    virtual void SetupLights();

    bool SetupPixelFormat(HDC dc);
    void SetViewport();
    void ToggleFullScreen();
    void DrawAxes(float length);
    void DrawRoom(float depth, float halfSize);

    // Sets the speeds (and the damping when it is not negative) and starts
    // the rotation timer.
    void StartFreeRotation(float speedPhi, float speedTheta, float damping);
    // Writes the camera values into the caption.
    void ShowCameraInfo();

    // Properties whose change shows at once.
    TColor KolorTla() const { return FKolorTla; }
    void SetKolorTla(TColor color);
    float NatezenieSwiatlaOtoczenia() const { return FNatezenieSwiatlaOtoczenia; }
    void SetNatezenieSwiatlaOtoczenia(float intensity);
    // The OpenGL fog switch itself.
    bool Mgla() const;
    void SetMgla(bool fog);

    HDC DeviceContext = nullptr;
    HGLRC RenderingContext = nullptr;

private:
    TColor FKolorTla = 0;

public:
    bool ObslugaMyszy = true;
    int MouseDownX = 0;
    int MouseDownY = 0;
    float Phi = 0.0f;
    float Theta = 0.0f;
    float R = 10.0f;
    float DPhi = 0.0f;
    float DTheta = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
    float DX = 0.0f;
    float DY = 0.0f;
    int LastMouseX = 0;
    int LastMouseY = 0;
    float SpeedPhi = 0.0f;
    float SpeedTheta = 0.0f;
    bool SwobodneObroty = true;
    TTimer* RotationTimer = nullptr;
    float SwobodneObrotyWygaszanie = 0.3f;

private:
    float FNatezenieSwiatlaOtoczenia = 0.3f;

public:
    bool FullScreen = false;
    bool NieruchomyPokoj = false;
    TColor NieruchomyPokoj_Kolor = 0x00FF0000;
    bool Teksturowanie = true;
    bool InfoInCaption = false;
    bool ShowAxes = false;

private:
    void HandleKey(WPARAM key);
    void HandleSystemCommand(WPARAM command);
    void HandleMouse(const TMessage& message);
    void RotationTimerTimer(TObject* sender);
};

// The version texts of the current context; empty when there are none.
std::string GlVersionText();
std::string GluVersionText();

}  // namespace orvex
#pragma GCC visibility pop
