// Benchmark: how long the tool takes to generate the parser of a description
// of 2,000 options. Usage: bench_generate_options [runs]
// It writes the description (options of every type, some with defaults,
// accepted values, several occurrences, groups, details and sections), runs
// the tool the given number of times, plainly and with every extra parser
// asked for, and prints the median and the spread of the wall times.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

using bench::file_size;
using bench::median;

const unsigned option_count = 2000;
const char short_letters[] = "abcdefgijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUWXYZ0123456789";

std::string option_attributes(unsigned i)
{
  switch (i % 10) {
  case 0: return "flag off";
  case 1: return "string optional";
  case 2: return "int default=\"" + std::to_string(i) + "\" optional";
  case 3: return "long optional multiple";
  case 4: return "double optional";
  case 5: return "enum values=\"one\",\"two\",\"three\" default=\"two\" optional";
  case 6: return "string values=\"red\",\"green\",\"blue\" multiple(1-5) optional";
  case 7: return "string argoptional default=\"x\" optional details=\"Details of option " +
                 std::to_string(i) + ",\\nwhich take two lines.\"";
  case 8: return "float optional hidden typestr=\"RATE\"";
  default: return "group=\"grp" + std::to_string(i / 100) + "\" string";
  }
}

std::string description()
{
  std::ostringstream d;
  d << "package \"bigprog\"\nversion \"2.0\"\npurpose \"A program with very many options.\"\n";
  for (unsigned g = 0; g < option_count / 100; ++g)
    d << "defgroup \"grp" << g << "\" groupdesc=\"group " << g << "\"\n";
  for (unsigned i = 0; i < option_count; ++i) {
    if (i % 250 == 0)
      d << "section \"Section " << i / 250 << "\" sectiondesc=\"Options from " << i << ".\"\n";
    const bool grouped = i % 10 == 9;
    const std::string letter =
        i + 1 < sizeof short_letters ? std::string(1, short_letters[i]) : std::string("-");
    d << (grouped ? "groupoption" : "option") << " \"option-" << i << "\" " << letter
      << " \"the option number " << i << "\" " << option_attributes(i) << "\n";
    if (i % 500 == 499)
      d << "text \"A text after option " << i << ".\"\n";
  }
  return d.str();
}

// Runs the command `runs` times; returns the wall times in seconds, or an
// empty list after a failure.
std::vector<double> time_runs(const std::string &command, unsigned runs)
{
  std::vector<double> seconds;
  for (unsigned r = 0; r < runs; ++r) {
    auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) {
      std::cerr << "failed: " << command << "\n";
      return {};
    }
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return seconds;
}

} // namespace

#ifndef AW_ARGWRIGHT
int main()
{
  std::cerr << "bench_generate_options: built without the tool\n";
  return 1;
}
#else
int main(int argc, char **argv)
{
  const unsigned runs = argc > 1 ? static_cast<unsigned>(std::max(1, std::atoi(argv[1]))) : 5;
  const std::string work = std::string(AW_BENCH_WORK_DIR) + "/generate_options";
  if (std::system(("rm -rf " + work + " && mkdir -p " + work).c_str()) != 0)
    return 1;
  std::ofstream(work + "/options.awd") << description();

  struct variant {
    const char *name, *args;
  } variants[] = {{"plain", ""}, {"conf, string parsers and embedded scanner", "-C -S -G -u"}};
  std::printf("generate_options: %u options, %u runs each\n", option_count, runs);
  for (const variant &v : variants) {
    const std::string command = "cd " + work + " && " AW_ARGWRIGHT " -i options.awd " + v.args +
                                " > tool.log 2>&1";
    std::vector<double> seconds = time_runs(command, runs);
    if (seconds.empty()) {
      std::cerr << std::ifstream(work + "/tool.log").rdbuf();
      return 1;
    }
    std::printf("  %-42s median %7.3f s  (min %.3f, max %.3f); cmdline.h %ld bytes, "
                "cmdline.c %ld bytes\n",
                v.name, median(seconds), *std::min_element(seconds.begin(), seconds.end()),
                *std::max_element(seconds.begin(), seconds.end()), file_size(work + "/cmdline.h"),
                file_size(work + "/cmdline.c"));
  }
  return 0;
}
#endif
