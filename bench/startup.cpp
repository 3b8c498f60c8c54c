// SPDX-License-Identifier: MIT

#include "startup.h"

#include <utility>

namespace bench {

TStartupFigures MeasureStartup(TServer& Server, const TWindowLook& Look, const TCommand& Triangle,
                               const TCommand& Floor, int WarmUps, int Runs) {
    std::vector<double> TriangleTimes, FloorTimes;
    for (int Round = 0; Round < WarmUps + Runs; ++Round) {
        // Which goes first changes every round, so that neither always follows the other.
        std::pair<const TCommand*, std::vector<double>*> Order[] = {{&Floor, &FloorTimes},
                                                                    {&Triangle, &TriangleTimes}};
        if (Round % 2)
            std::swap(Order[0], Order[1]);
        for (const auto& [Command, Times] : Order) {
            double Milliseconds = 0;
            EndShown(Server, Look, StartShown(Server, Look, *Command, &Milliseconds));
            if (Round >= WarmUps)
                Times->push_back(Milliseconds);
        }
    }
    return {Summarise(TriangleTimes), Summarise(FloorTimes)};
}

} // namespace bench
