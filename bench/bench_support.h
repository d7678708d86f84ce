// Helpers shared by the benchmark programs.
#ifndef ARGWRIGHT_BENCH_SUPPORT_H
#define ARGWRIGHT_BENCH_SUPPORT_H

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

inline double median(std::vector<double> v)
{
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The size of a file in bytes, -1 when it cannot be read.
inline long file_size(const std::string &path)
{
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return in ? static_cast<long>(in.tellg()) : -1;
}

} // namespace bench

#endif
