// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

namespace bench {

struct TSummary {
    double Median = 0;
    double Minimum = 0;
    double Maximum = 0;
    double Percentile99 = 0; // nearest rank
};

TSummary Summarise(std::vector<double> Samples);
// One summary for each set of samples.
std::vector<TSummary> SummariseEach(std::vector<std::vector<double>> Sets);

} // namespace bench
