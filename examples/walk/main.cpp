// orvex-walk: a first-person walk built on Orvex. The frames come from
// Application.OnIdle, as fast as the swap interval lets them.
#include "WalkForm.h"

using namespace orvex;

TWalkForm* WalkForm = nullptr;

int main()
{
    int status = 0;
    try {
        Application.Initialize();
        Application.CreateForm(WalkForm);
        Application.OnIdle = [](TObject*, bool& done) {
            WalkForm->Step();
            done = false;
        };
        Application.Run();
    } catch (const Exception& e) {
        Application.ShowException(e);
        status = 1;
    }
    Application.Finalize();
    return status;
}
