/*
 * Shows a lit, turning cube with an ImGui panel that changes the scene. BuildInterface reads the
 * form's current values into the widgets and notes in changes_ what may not be applied inside a
 * frame; ApplyInterfaceChanges carries that out once the frame is presented. Turning speeds and
 * the room switch are written straight to the form. Each widget's place is also gathered in
 * Layout, which ReportLayoutOnce prints a single time.
 */
#include "ViewerForm.h"

#include "ImGuiSdl.h"

#include <imgui.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace orvex;

namespace {

TFormResource ViewerResource()
{
    TFormResource resource;
    resource.Left = 40;
    resource.Top = 40;
    resource.Width = 800;
    resource.Height = 600;
    resource.Caption = "Orvex i Dear ImGui";
    return resource;
}

// A colour's three channels, 0 to 1, and back.
void ToFloats(TColor color, float rgb[3])
{
    // Red is the lowest byte: 0x00503820 gives 32, 56 and 80 out of 255, about 0.13, 0.22 and
    // 0.31.
    for (int i = 0; i < 3; ++i)
        rgb[i] = static_cast<float>((color >> (8 * i)) & 0xFF) / 255.0f;
}

// Adding 0.5 rounds to the nearest step, where the cast alone would cut down, so a colour survives
// the trip through ToFloats unchanged. Channels must lie in 0 to 1, or they spill into their
// neighbours.
TColor FromFloats(const float rgb[3])
{
    TColor color = 0;
    for (int i = 0; i < 3; ++i)
        color |= static_cast<TColor>(rgb[i] * 255.0f + 0.5f) << (8 * i);
    return color;
}

struct Face {
    float normal[3];
    float corners[4][3];
};

// Corners run counter-clockwise seen from outside, GL's default for a front face, and each normal
// points outward.
constexpr Face kCube[] = {
    {{0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
    {{0, 0, -1}, {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}}},
    {{1, 0, 0}, {{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}}},
    {{-1, 0, 0}, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
    {{0, 1, 0}, {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}},
    {{0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
};

// Where one widget's frame lies (its label left out), in client pixels.
struct Placed {
    std::string name;
    ImVec2 min;
    ImVec2 max;
};

// One list for the whole program, created at first use; BuildInterface empties it every frame.
std::vector<Placed>& Layout()
{
    static std::vector<Placed> layout;
    return layout;
}

// Must directly follow its widget, as ImGui's item rectangle is that of the last item submitted.
void Place(const char* name)
{
    const ImVec2 min = ImGui::GetItemRectMin();
    Layout().push_back({name, min, ImVec2(min.x + ImGui::CalcItemWidth(), ImGui::GetItemRectMax().y)});
}

}  // namespace

TViewerForm::TViewerForm(TComponent* owner) : TImGuiForm(owner, ViewerResource()) {}

void TViewerForm::Create()
{
    // The base set-up runs before the scene's own values are applied.
    TImGuiForm::Create();
    SetKolorTla(0x00503820);
    SetNatezenieSwiatlaOtoczenia(0.2f);
    // The view never stops turning: the speeds are the panel's.
    StartFreeRotation(6.0f, 2.0f, 0.0f);
}

void TViewerForm::SetupLights()
{
    // The last 0 makes this a direction rather than a point: light comes from the left, above and
    // in front, equally over the whole cube.
    const GLfloat position[] = {-5.0f, 3.0f, 4.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHT0);
}

void TViewerForm::DrawScene()
{
    glColor3ub(230, 200, 120);
    glBegin(GL_QUADS);
    for (const Face& face : kCube) {
        // One normal serves all four corners, as GL keeps it until the next is set, so each face
        // is shaded flat.
        glNormal3fv(face.normal);
        for (const auto& corner : face.corners)
            glVertex3fv(corner);
    }
    glEnd();
}

void TViewerForm::BuildInterface()
{
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
    ImGui::Begin("Scena", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove);
    // Cleared each frame, so the report holds only the current frame's places.
    Layout().clear();

    float ambient = NatezenieSwiatlaOtoczenia();
    // True only in a frame where the value was altered, so an untouched slider asks for nothing.
    if (ImGui::SliderFloat("Światło otoczenia", &ambient, 0.0f, 1.0f))
        changes_.ambient = ambient;
    Place("ambient");
    if (ImGui::Checkbox("Mgła", &fog_))
        changes_.fog = fog_;
    Place("fog");
    ImGui::Checkbox("Nieruchomy pokój", &NieruchomyPokoj);
    Place("room");
    float background[3];
    // Read afresh each frame, so the editor follows the form's colour.
    ToFloats(KolorTla(), background);
    if (ImGui::ColorEdit3("Kolor tła", background))
        changes_.background = FromFloats(background);
    Place("background");
    ImGui::SliderFloat("Obroty wokół Y", &SpeedPhi, -20.0f, 20.0f);
    Place("spin-y");
    ImGui::SliderFloat("Obroty wokół X", &SpeedTheta, -20.0f, 20.0f);
    Place("spin-x");
    ImGui::Text("Klatka: %.2f ms, %d klatek/s", FrameTime(), FramesPerSecond());

    // Taken before End, while the panel is still ImGui's current window.
    Layout().push_back({"panel", ImGui::GetWindowPos(),
                        ImVec2(ImGui::GetWindowPos().x + ImGui::GetWindowSize().x,
                               ImGui::GetWindowPos().y + ImGui::GetWindowSize().y)});
    ImGui::End();
    ReportLayoutOnce();
}

void TViewerForm::ApplyInterfaceChanges()
{
    // Copied and cleared before the setters run: they draw frames, and what the user alters in
    // those lands in changes_ and waits for the next round instead of being wiped.
    Changes changes = changes_;
    changes_ = {};
    if (changes.ambient)
        SetNatezenieSwiatlaOtoczenia(*changes.ambient);
    if (changes.fog)
        SetMgla(*changes.fog);
    if (changes.background)
        SetKolorTla(*changes.background);
}

// For scripts that drive the panel (the tests do): where each control
// lies, as "control NAME LEFT TOP WIDTH HEIGHT" lines on stdout, once the
// panel has its size (its second frame), and the letters its font lacks.
void TViewerForm::ReportLayoutOnce()
{
    static int frames = 0;
    // The first call makes frames 1 and returns; the second makes it 2 and prints.
    if (layoutReported_ || ++frames < 2)
        return;
    layoutReported_ = true;
    for (const Placed& placed : Layout())
        std::printf("control %s %d %d %d %d\n", placed.name.c_str(), static_cast<int>(placed.min.x),
                    static_cast<int>(placed.min.y), static_cast<int>(placed.max.x - placed.min.x),
                    static_cast<int>(placed.max.y - placed.min.y));
    // Still inside the ImGui frame, which the font look-up needs.
    TellLettersLacking();
}
