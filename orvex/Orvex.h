/// @file
/// TOrvex: a form whose whole client area is an OpenGL surface. It owns the
/// rendering context and draws every frame (background, the stationary
/// room, camera, axes, scene transform, swap); a derived form supplies the
/// scene by overriding DrawScene, and its lights by overriding SetupLights.
#pragma once

#include "Application.h"
#include "Clipboard.h"
#include "CommandLine.h"
#include "Dialogs.h"
#include "Form.h"
#include "GlForm.h"
#include "GlSurface.h"
#include "Messages.h"
#include "OpenGl.h"
#include "OrvexVersion.h"
#include "Timer.h"

#include <cstdint>
#include <memory>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
/// The whole library: the framework form, its platform layer and the
/// texture loader. Everything runs on one thread, the GUI thread, that
/// calls TApplication::Run: messages, timer ticks and every frame; nothing
/// here locks, and no call may come from another thread.
namespace orvex {

struct OverlayPass;

/// A colour 0x00BBGGRR: red in the low byte; the top byte is ignored.
using TColor = std::uint32_t;

/// A form whose whole client area is an OpenGL 1.1 surface, with a camera
/// that the mouse turns, moves and zooms.
///
/// Its life: TApplication::CreateForm constructs the derived form, then
/// calls the virtual Create(); TOrvex::Create() makes the GL context current
/// and sets up the viewport and lighting, reaching the derived form's
/// overrides (SetupLights). TApplication::Run shows the form and draws it
/// on every paint and resize, mouse drag, wheel step and rotation tick,
/// through RenderFrame, which calls DrawScene and then DrawOverlay. Esc or the window's close
/// button closes it (TForm::OnClose runs first), which for the main form
/// ends Run; the destructor releases the context.
///
/// There is no render loop: a frame is drawn when something changed.
/// KolorTla, NatezenieSwiatlaOtoczenia and Mgla draw a frame at once when
/// set; the plain fields (R, Phi, Theta, X, Y, NieruchomyPokoj,
/// Teksturowanie, ShowAxes, ...) show from the next frame; call
/// RenderFrame to show them now.
/// TGlForm gives it the context, the frame's timing, SaveFrame and
/// multisampling; its own frame is OpenGL 1.1's fixed function: the
/// camera, lighting, fog, the room, the axes, the overlay and its text
/// need the compatibility profile (GlRequest's default).
/// @since 1.0
class TOrvex : public TGlForm {
public:
    /// Creates the rotation timer (10 ms, disabled); the window and the
    /// context come in Create(). A derived form's constructor sets plain
    /// members and handlers only; its GL set-up goes in its Create().
    /// @param owner The component that frees the form; #Application for the
    ///        forms TApplication::CreateForm makes.
    /// @param resource Position, size, caption and key preview of the window.
    /// @since 1.0
    explicit TOrvex(TComponent* owner, TFormResource resource = {});
    /// Releases the rendering and device contexts and ends the message loop.
    ~TOrvex() override;

    /// Acquires the device and rendering contexts, sets the viewport, the
    /// projection and the lighting, and writes the caption "Orvex, OpenGL"
    /// and the GL version over the resource's caption. Each failed
    /// step is reported once and the next one runs regardless. A derived
    /// form calls it first in its own Create().
    /// @since 1.0
    void Create() override;


    /// @name The frame
    /// TGlForm::RenderFrame draws TOrvex's frame: it clears to KolorTla,
    /// draws the room, places the camera and the scene's rotation, calls
    /// DrawScene, then DrawOverlay over it, and swaps.
    //@{
    /// The derived form's scene, drawn from every RenderFrame with the
    /// camera and the scene's rotation on the model-view matrix.
    /// @since 1.0
    virtual void DrawScene() = 0;
    /// What F1 shows: here a box with the GL and GLU versions.
    /// @since 1.0
    virtual void ShowAbout();
    //@}
    /// Lighting, blending and fog, calling SetupLights between them; runs
    /// from Create(), on every resize and on a change of the ambient light.
    /// @since 1.0
    virtual void InitLighting();
    /// The derived form's lights, defined and enabled; none here. Called
    /// from InitLighting with whatever model-view matrix the last frame left.
    /// @since 1.0
    virtual void SetupLights();
    /// The derived form's overlay, drawn from every RenderFrame after the
    /// scene and its axes and before the swap; nothing here. It draws over
    /// the whole client area in window pixels: x to the right and y down
    /// from the client area's top-left corner, one unit a pixel, so a quad
    /// on whole numbers covers exactly its pixels; lighting, fog, depth
    /// testing and texturing are off, blending is on as the frame sets it.
    /// Whatever it changes in the GL state (matrices, switches, bindings)
    /// is put back after it, so that the next frame and the scene never
    /// see it. DrawTextLine writes text here.
    ///
    /// The form's getters and setters work here as anywhere else, although
    /// GL holds the overlay's state: Mgla tells the form's fog, not the
    /// overlay's; SetMgla, SetNatezenieSwiatlaOtoczenia, InitLighting,
    /// SetViewport and ToggleFullScreen change the form's state once the
    /// overlay's is put back, before the swap, so that it holds from the
    /// next frame on; the frame that a setter draws at once (SetKolorTla,
    /// SetMgla, SetNatezenieSwiatlaOtoczenia, RenderFrame) follows this one,
    /// through a paint. GL calls of the form's own are put back all the
    /// same. SaveFrame is refused here, as in DrawScene, with its reason.
    /// @since 1.2
    virtual void DrawOverlay();

    /// @name Text
    /// Lines in the framework's built-in font: DejaVu Sans at 14 pixels,
    /// whose characters cover Basic Latin, Latin-1, Latin
    /// Extended-A (all of Polish: "zażółć gęślą jaźń"), the dashes, the
    /// quotes, the ellipsis and the euro sign. Each glyph is drawn texel for
    /// pixel, with OpenGL 1.1 calls only.
    //@{
    /// Draws one line of text over what the frame holds, in window pixels,
    /// leaving the GL state exactly as it found it. Call it from
    /// DrawOverlay, so that it shows over the scene.
    /// @param x The line's left edge, in pixels from the client area's left.
    /// @param y The line's top, in pixels from the client area's top; the
    ///          baseline lies 13 pixels lower.
    /// @param text UTF-8. Ill-formed bytes, and characters the font lacks
    ///          (controls such as a line break among them), show as the
    ///          replacement character.
    /// @param color The text's colour; the top byte is ignored.
    /// @return The x just past the line, where more text would go on.
    /// @since 1.2
    int DrawTextLine(int x, int y, const std::string& text, TColor color);
    /// How wide DrawTextLine draws a text.
    /// @param text UTF-8, read as DrawTextLine reads it.
    /// @return The width in pixels: the distance from x to the x that
    ///         DrawTextLine returns.
    /// @since 1.2
    int TextWidth(const std::string& text) const;
    /// The height of a line of text.
    /// @return The distance in pixels from one line's top to the next one's.
    /// @since 1.2
    int TextLineHeight() const;
    //@}


    /// @name Steps of the set-up and the frame
    /// What Create() and RenderFrame do one step at a time, for a form
    /// that calls them itself.
    //@{
    /// Fits the viewport and projection to the client area, then InitLighting.
    /// @since 1.0
    void SetViewport() override;
    /// Maximises or restores the window (Enter).
    /// @since 1.0
    void ToggleFullScreen();
    /// Draws the three axes from the origin as lines, in the current colour;
    /// RenderFrame calls it while ShowAxes is set.
    /// @param length How long each axis is, in scene units.
    /// @since 1.0
    void DrawAxes(float length);
    /// Draws the stationary room: a box open towards the viewer, in the
    /// current colour; RenderFrame calls it in eye coordinates while
    /// NieruchomyPokoj is set.
    /// @param depth How far the back wall lies from the eye.
    /// @param halfSize Half the width and height of the box.
    /// @since 1.0
    void DrawRoom(float depth, float halfSize);

    /// Sets the speeds (and the damping when it is not negative) and starts
    /// the rotation timer, whose 10 ms ticks turn the scene and draw it.
    /// @param speedPhi Degrees about Y that a tick adds, times 10.
    /// @param speedTheta Degrees about X that a tick adds, times 10.
    /// @param damping How fast the rotation slows down, 0 never; a negative
    ///        value keeps SwobodneObrotyWygaszanie as it is.
    /// @since 1.0
    void StartFreeRotation(float speedPhi, float speedTheta, float damping);
    /// Writes the camera values into the caption.
    /// @since 1.0
    void ShowCameraInfo();
    //@}

    /// @name Settings
    /// The background, the ambient light, vsync and fog.
    //@{

    /// @return The background colour, black at first.
    /// @since 1.0
    TColor KolorTla() const { return FKolorTla; }
    /// Sets the background colour and draws a frame at once.
    /// @param color The colour, 0x00BBGGRR.
    /// @since 1.0
    void SetKolorTla(TColor color);
    /// @return The global ambient light, 0 to 1; 0.3 at first.
    /// @since 1.0
    float NatezenieSwiatlaOtoczenia() const { return FNatezenieSwiatlaOtoczenia; }
    /// Sets the ambient light, runs InitLighting and draws a frame at once.
    /// @param intensity The grey level of the ambient light, clamped to 0 to 1.
    /// @since 1.0
    void SetNatezenieSwiatlaOtoczenia(float intensity);
    /// @return True while GL fog is on; read from GL itself (glIsEnabled),
    ///         but for DrawOverlay, where GL holds the overlay's state: there
    ///         the form's own fog, as the scene was drawn with it or as
    ///         SetMgla set it since.
    /// @since 1.0
    bool Mgla() const;
    /// Switches GL fog (white, linear, 0 to 100) and draws a frame at once.
    /// @param fog True to switch it on.
    /// @since 1.0
    void SetMgla(bool fog);
    //@}

    /// The Parts' request, which the demo and its pictures are drawn with:
    /// double-buffered RGBA, 32 colour bits as a pixel format descriptor
    /// counts them, 16 depth bits, the compatibility context. A form of its
    /// own overrides it for samples, stencil bits or sRGB; the frame needs
    /// the compatibility profile.
    /// @return The request.
    /// @since 1.3
    TGlRequest GlRequest() const override;

private:
    TColor FKolorTla = 0;

public:
    /// @name Camera
    /// The drawn view is always the committed angles and pan plus the
    /// pending offsets of a drag in progress.
    //@{
    /// The mouse moves the camera: left drag turns, right drag moves, the
    /// wheel moves the eye nearer or farther.
    bool ObslugaMyszy = true;
    int MouseDownX = 0;    ///< Where the last press was, in client pixels.
    int MouseDownY = 0;    ///< Where the last press was, in client pixels.
    float Phi = 0.0f;      ///< The committed turn about Y, degrees.
    float Theta = 0.0f;    ///< The committed turn about X, degrees.
    float R = 10.0f;       ///< The eye's distance from the origin.
    float DPhi = 0.0f;     ///< The pending turn about Y of a left drag.
    float DTheta = 0.0f;   ///< The pending turn about X of a left drag.
    float X = 0.0f;        ///< The committed pan, sideways.
    float Y = 0.0f;        ///< The committed pan, up.
    float DX = 0.0f;       ///< The pending pan of a right drag, sideways.
    float DY = 0.0f;       ///< The pending pan of a right drag, up.
    int LastMouseX = 0;    ///< The drag's previous position, in client pixels.
    int LastMouseY = 0;    ///< The drag's previous position, in client pixels.
    //@}
    /// @name Free rotation
    //@{
    float SpeedPhi = 0.0f;     ///< Degrees about Y that a 10 ms tick adds, times 10.
    float SpeedTheta = 0.0f;   ///< Degrees about X that a 10 ms tick adds, times 10.
    bool SwobodneObroty = true;  ///< A left drag let go while moving keeps the scene turning.
    TTimer* RotationTimer = nullptr;  ///< Ticks the free rotation; disabled while it stands.
    float SwobodneObrotyWygaszanie = 0.3f;  ///< How fast the free rotation slows down; 0 never.
    //@}

private:
    float FNatezenieSwiatlaOtoczenia = 0.3f;

public:
    /// @name View switches
    /// Read at the next frame; RenderFrame shows a change now.
    //@{
    /// The window is maximised.
    bool FullScreen = false;
    /// Draws the stationary room, which the camera does not move.
    bool NieruchomyPokoj = false;
    /// The room's colour.
    TColor NieruchomyPokoj_Kolor = 0x00FF0000;
    /// GL texturing is on while DrawScene runs.
    bool Teksturowanie = true;
    /// The caption shows the camera values as they change.
    bool InfoInCaption = false;
    /// Draws the axes before and after the scene.
    bool ShowAxes = false;
    //@}

protected:
    /// Enter (maximise, restore), F1 (ShowAbout), the maximise and restore
    /// commands, and the mouse while ObslugaMyszy is set.
    /// @param message The message of the window.
    /// @since 1.3
    void HandleMessage(TMessage& message) override;

private:
    // The form's own state while DrawOverlay runs, null otherwise.
    OverlayPass* overlay_ = nullptr;
    // The built-in font's texture in this form's context, made on first use.
    GLuint glyphTexture_ = 0;

    void DrawFrame() override;
    void DrawOverlayInPixels();
    void ApplyOverlayRequests(const OverlayPass& pass);
    static void SwitchFog(bool fog);
    void DeleteGlyphTexture();

    void HandleKey(WPARAM key);
    void HandleSystemCommand(WPARAM command);
    void HandleMouse(const TMessage& message);
    void RotationTimerTimer(TObject* sender);
};

/// @return The OpenGL version text of the current context (GL_VERSION);
///         empty when there is no current context.
/// @since 1.0
std::string GlVersionText();
/// @return The GLU version text (GLU_VERSION); empty when GLU gives none.
/// @since 1.0
std::string GluVersionText();

}  // namespace orvex
#pragma GCC visibility pop
