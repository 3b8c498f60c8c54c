// SPDX-License-Identifier: MIT

#include "startup.h"

#include <algorithm>
#include <numeric>

namespace bench {

std::vector<TSummary> MeasureStartup(TServer& Server, const TWindowLook& Look,
                                     const std::vector<TProgram>& Programs, int WarmUps, int Runs) {
    std::vector<std::vector<double>> Times(Programs.size());
    std::vector<size_t> Order(Programs.size());
    std::iota(Order.begin(), Order.end(), size_t{0});
    for (int Round = 0; Round < WarmUps + Runs; ++Round) {
        for (const size_t Index : Order) {
            double Milliseconds = 0;
            EndShown(Server, Look,
                     StartShown(Server, Look, Programs[Index].Command, &Milliseconds));
            if (Round >= WarmUps)
                Times[Index].push_back(Milliseconds);
        }
        // Every order in turn, so that no program always comes first or after the same other.
        std::next_permutation(Order.begin(), Order.end());
    }
    return SummariseEach(std::move(Times));
}

} // namespace bench
