// The smallest form of your own: a lit triangle that turns by itself.
#include <orvex/Orvex.h>

using namespace orvex;

class TTriangleForm : public TOrvex {
public:
    explicit TTriangleForm(TComponent* owner) : TOrvex(owner) {}

    // Runs once the object is whole, so the framework's set-up in
    // TOrvex::Create already reaches the overrides below.
    void Create() override
    {
        TOrvex::Create();
        StartFreeRotation(5.0f, 0.0f, 0.0f);
    }

    void DrawScene() override
    {
        glColor3ub(255, 160, 0);
        glBegin(GL_TRIANGLES);
        glNormal3f(0.0f, 0.0f, 1.0f);
        glVertex3f(-1.0f, -1.0f, 0.0f);
        glVertex3f(1.0f, -1.0f, 0.0f);
        glVertex3f(0.0f, 1.0f, 0.0f);
        glEnd();
    }

    // GL light 0 keeps its defaults: white, shining from the viewer.
    void SetupLights() override { glEnable(GL_LIGHT0); }

    void ShowAbout() override { ShowInformationBox(Handle(), "A triangle", "About"); }
};

TTriangleForm* TriangleForm = nullptr;

int main()
{
    int status = 0;
    try {
        Application.Initialize();
        Application.CreateForm(TriangleForm);
        Application.Run();
    } catch (const Exception& e) {
        Application.ShowException(e);
        status = 1;
    }
    Application.Finalize();
    return status;
}
