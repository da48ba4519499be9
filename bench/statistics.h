// The figures the bench reports of a series of measurements.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zewp::bench {

// The value at the fraction of the sorted series (0 the fastest, 1 the slowest), nearest rank.
inline double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

inline double Median(const std::vector<double>& values) { return Percentile(values, 0.5); }

}  // namespace zewp::bench
