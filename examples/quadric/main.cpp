// orvex-quadric: a GLU quadric viewer built on Orvex.
#include "QuadricForm.h"

using namespace orvex;

TQuadricForm* QuadricForm = nullptr;

int main()
{
    int status = 0;
    try {
        Application.Initialize();
        Application.CreateForm(QuadricForm);
        Application.Run();
    } catch (const Exception& e) {
        Application.ShowException(e);
        status = 1;
    }
    Application.Finalize();
    return status;
}
