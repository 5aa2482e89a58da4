// The processor time a shown form takes when nothing happens: the
// application's loop with OnIdle unset, beside a bare SDL_WaitEvent loop
// in the same process and window, in rounds of fixed wall time that take
// turns. Process CPU time (getrusage, every thread of the process) over
// the round's wall time.
#pragma once

#include <vector>

struct IdleRounds {
    std::vector<double> ours;  // percent of the wall time, one a round
    std::vector<double> bare;  // percent of the wall time, one a round
};

// The form is shown and has drawn its first frames already.
IdleRounds MeasureIdleInTurn(int rounds, double roundSeconds);
