// orvex-imgui-core: a core-profile form with a Dear ImGui panel drawn by
// ImGui's OpenGL 3 back-end.
#include "CoreImGuiForm.h"

#include <orvex/Application.h>

using namespace orvex;

TCoreImGuiForm* CoreImGuiForm = nullptr;

int main()
{
    int status = 0;
    try {
        Application.Initialize();
        Application.CreateForm(CoreImGuiForm);
        Application.Run();
    } catch (const Exception& e) {
        Application.ShowException(e);
        status = 1;
    }
    Application.Finalize();
    return status;
}
