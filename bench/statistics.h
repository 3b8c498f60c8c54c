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

} // namespace bench
