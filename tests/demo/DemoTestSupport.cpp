/*
 * Builds demo forms for the tests and notes what they go through. MakeStillForm constructs its
 * form inside a TextureFolder that is gone again when it returns, so the form outlives the files
 * it started from. The SpyForm1 overrides take notes and pass each call on to TForm1, so the form
 * still does its real work. ReadSwitches asks GL as well as the form, so the form's context must
 * be current.
 */
#include "DemoTestSupport.h"

#include "DefaultTextures.h"
#include "ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace fs = std::filesystem;

TextureFolder::TextureFolder(const std::vector<int>& textureNumbers)
    : previous_(fs::current_path().string())
{
    path_ = MakeScratchFolder("orvex-demo");
    const std::vector<DefaultTexture> textures = DefaultTextures();
    for (int number : textureNumbers) {
        // Numbers count from 1 and the list from 0: 3 takes textures[2], while 0 or a number past
        // the end makes at() throw.
        const DefaultTexture& texture = textures.at(number - 1);
        if (!WriteBmpFile(path_ + "/" + texture.fileName, texture.picture))
            ADD_FAILURE() << "cannot write " << texture.fileName << " into " << path_;
    }
    fs::current_path(path_);
}

TextureFolder::~TextureFolder()
{
    // The folder is left first, since Windows does not remove a process's working directory. The
    // error code keeps a failed removal from throwing out of the destructor.
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void SpyForm1::RenderFrame()
{
    events.push_back("RenderFrame");
    // Noted before the base class draws, so it holds the state the frame starts from; the pixels
    // exist only afterwards, so the note is stored last.
    FrameNote note;
    note.ambient = NatezenieSwiatlaOtoczenia();
    note.damping = SwobodneObrotyWygaszanie;
    note.timerEnabled = RotationTimer->Enabled();
    note.caption = Caption();
    std::copy(std::begin(GLIds), std::end(GLIds), note.glIds.begin());
    TForm1::RenderFrame();
    if (keepPixels)
        note.rgb = LastFrame().rgb;
    frames.push_back(std::move(note));
}

void SpyForm1::SetupLights()
{
    events.push_back("SetupLights");
    TForm1::SetupLights();
}

void SpyForm1::DrawScene()
{
    // Each call overwrites scene, so it describes the last draw only.
    glGetFloatv(GL_MODELVIEW_MATRIX, scene.modelviewBefore.data());
    TForm1::DrawScene();
    glGetFloatv(GL_MODELVIEW_MATRIX, scene.modelviewAfter.data());
    glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &scene.colorControl);
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, scene.specular.data());
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &scene.shininess);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &scene.textureBinding);
    glGetFloatv(GL_CURRENT_COLOR, scene.colour.data());
}

void SpyForm1::ShowAbout()
{
    events.push_back("ShowAbout");
    TForm1::ShowAbout();
}

void SpyForm1::ForgetNotes()
{
    events.clear();
    frames.clear();
}

bool Switches::operator==(const Switches& o) const
{
    return lights == o.lights && pointSmooth == o.pointSmooth && lineSmooth == o.lineSmooth &&
           polygonSmooth == o.polygonSmooth && blend == o.blend && fog == o.fog && room == o.room &&
           texturing == o.texturing && ambient == o.ambient;
}

std::ostream& operator<<(std::ostream& out, const Switches& s)
{
    // With only lights 1 and 4 on this prints 01001000, light 0 first.
    out << "lights ";
    for (bool on : s.lights)
        out << (on ? '1' : '0');
    return out << " smooth " << s.pointSmooth << s.lineSmooth << s.polygonSmooth << " blend " << s.blend
               << " fog " << s.fog << " room " << s.room << " texturing " << s.texturing << " ambient "
               << s.ambient;
}

Switches ReadSwitches(const TForm1& form)
{
    Switches s;
    for (int i = 0; i < 8; ++i)
        s.lights[i] = glIsEnabled(GL_LIGHT0 + i) == GL_TRUE;
    s.pointSmooth = glIsEnabled(GL_POINT_SMOOTH) == GL_TRUE;
    s.lineSmooth = glIsEnabled(GL_LINE_SMOOTH) == GL_TRUE;
    s.polygonSmooth = glIsEnabled(GL_POLYGON_SMOOTH) == GL_TRUE;
    s.blend = glIsEnabled(GL_BLEND) == GL_TRUE;
    s.fog = form.Mgla();
    s.room = form.NieruchomyPokoj;
    s.texturing = form.Teksturowanie;
    s.ambient = form.NatezenieSwiatlaOtoczenia();
    return s;
}

std::unique_ptr<SpyForm1> MakeStillForm(const std::vector<int>& textureNumbers)
{
    TextureFolder folder(textureNumbers);
    auto form = MakeShownForm<SpyForm1>();
    form->RotationTimer->SetEnabled(false);
    // Events still waiting may draw, so they run before the notes are cleared, with the timer
    // already off.
    SettleEvents();
    form->ForgetNotes();
    return form;
}

std::vector<std::uint8_t> RenderNow(SpyForm1& form)
{
    // This goes through the spy, so it also adds an event and a frame note.
    form.RenderFrame();
    return LastFrame().rgb;
}
