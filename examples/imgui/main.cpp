// orvex-imgui: a TOrvex form with a Dear ImGui panel beside its scene.
#include "ViewerForm.h"

using namespace orvex;

TViewerForm* ViewerForm = nullptr;

int main()
{
    int status = 0;
    try {
        Application.Initialize();
        Application.CreateForm(ViewerForm);
        Application.Run();
    } catch (const Exception& e) {
        Application.ShowException(e);
        status = 1;
    }
    Application.Finalize();
    return status;
}
