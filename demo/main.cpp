// The demo's entry: one main form, the message loop, and a report of
// whatever escapes start-up (which then ends the process with status 1).
#include "Unit1.h"

int main()
{
    int status = 0;
    try {
        Application.Initialize();
        Application.CreateForm(Form1);
        Application.Run();
    } catch (const Exception& e) {
        Application.ShowException(e);
        status = 1;
    } catch (...) {
        Application.ShowException(Exception(""));
        status = 1;
    }
    Application.Finalize();
    return status;
}
