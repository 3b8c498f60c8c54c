// SPDX-License-Identifier: MIT

#include "statistics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bench {

// Reduces sets of samples to their median, extremes and 99th percentile. SummariseEach hands each
// set to Summarise, so a single empty set makes the whole call throw.
TSummary Summarise(std::vector<double> Samples) {
    if (Samples.empty())
        throw std::invalid_argument("no samples");
    std::sort(Samples.begin(), Samples.end());
    const size_t Count = Samples.size();
    const double Median =
        Count % 2 ? Samples[Count / 2] : (Samples[Count / 2 - 1] + Samples[Count / 2]) / 2;
    // Ranks count from 1: 150 samples give 148.5, rounded up to rank 149, which is index 148.
    const auto Rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(Count)));
    return {Median, Samples.front(), Samples.back(), Samples[std::max<size_t>(Rank, 1) - 1]};
}

std::vector<TSummary> SummariseEach(std::vector<std::vector<double>> Sets) {
    std::vector<TSummary> Summaries;
    for (auto& Samples : Sets)
        Summaries.push_back(Summarise(std::move(Samples)));
    return Summaries;
}

} // namespace bench
