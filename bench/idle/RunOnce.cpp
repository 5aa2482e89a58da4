#include "RunOnce.h"

#include "Application.h"

void RunUntilTerminated()
{
    orvex::Application.Run();
    // Run leaves the application told to end; Initialize, once the window
    // system is up, only clears that, so that the next stretch runs.
    orvex::Application.Initialize();
}
