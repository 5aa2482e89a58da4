// Application.Run for one stretch of a benchmark, ready for the next.
#pragma once

// Runs the message loop until something calls Application.Terminate.
void RunUntilTerminated();
