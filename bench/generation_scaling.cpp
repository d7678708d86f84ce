// Benchmark: how the tool's cost grows with the number of options, measured
// against copying its output. Usage: bench_generation_scaling [runs]
// For 1,000, 2,000 and 8,000 options it writes a description of mixed options
// (every type, defaults, accepted values, several occurrences, groups, modes,
// sections, texts, details, hidden options, dependencies), then runs, the
// given number of rounds, interleaved: the generation, a copy of the two
// files it wrote (`cp cmdline.c cmdline.h` into another directory) and, at the
// largest size, `--show-version`. It prints the medians and their ratios to
// the copy of the same size, the growth of the generation time from the
// smallest to the largest size, and the children's largest resident set.
//
// 20,000 options are out of reach: the reader refuses descriptions of about
// 9,990 statements or more.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

using bench::file_size;
using bench::median;

const unsigned sizes[] = {1000, 2000, 8000};
const unsigned mode_count = 4;
const char short_letters[] = "abcdefgijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUWXYZ0123456789";

std::string option_statement(unsigned i)
{
  const std::string name = "option-" + std::to_string(i);
  const std::string letter =
      i + 1 < sizeof short_letters ? std::string(1, short_letters[i]) : std::string("-");
  const std::string head = "\"" + name + "\" " + letter + " \"the option number " +
                           std::to_string(i) + "\" ";
  if (i % 20 == 13)
    return "modeoption " + head + "mode=\"mode" + std::to_string(i / 20 % mode_count) +
           "\" int optional";
  switch (i % 10) {
  case 0: return "option " + head + "flag off";
  case 1: return "option " + head + "string optional";
  case 2: return "option " + head + "int default=\"" + std::to_string(i) + "\" optional";
  case 3: return "option " + head + "long optional multiple";
  case 4:
    return "option " + head + "double optional dependon=\"option-" + std::to_string(i - 1) +
           "\"";
  case 5: return "option " + head + "enum values=\"one\",\"two\",\"three\" default=\"two\" optional";
  case 6: return "option " + head + "string values=\"red\",\"green\",\"blue\" multiple(1-5) optional";
  case 7:
    return "option " + head + "string argoptional default=\"x\" optional details=\"Details of " +
           name + ",\\nwhich take two lines.\"";
  case 8: return "option " + head + "float optional hidden typestr=\"RATE\"";
  default: return "groupoption " + head + "group=\"grp" + std::to_string(i / 100) + "\" string";
  }
}

std::string description(unsigned option_count)
{
  std::ostringstream d;
  d << "package \"bigprog\"\nversion \"2.0\"\npurpose \"A program with very many options.\"\n";
  for (unsigned g = 0; g < option_count / 100; ++g)
    d << "defgroup \"grp" << g << "\" groupdesc=\"group " << g << "\"\n";
  for (unsigned m = 0; m < mode_count; ++m)
    d << "defmode \"mode" << m << "\" modedesc=\"mode " << m << "\"\n";
  for (unsigned i = 0; i < option_count; ++i) {
    if (i % 250 == 0)
      d << "section \"Section " << i / 250 << "\" sectiondesc=\"Options from " << i << ".\"\n";
    d << option_statement(i) << "\n";
    if (i % 500 == 499)
      d << "text \"A text after option " << i << ".\"\n";
  }
  return d.str();
}

struct child_result {
  bool ok;
  double seconds;
  long max_rss_kb;
};

// Runs argv in dir with standard output and error sent to log; waits for it
// and returns its wall time and its own largest resident set.
child_result run(const std::string &dir, const std::vector<std::string> &argv,
                 const std::string &log)
{
  std::vector<char *> args;
  for (const std::string &a : argv)
    args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || chdir(dir.c_str()) != 0)
      _exit(127);
    dup2(fd, 1);
    dup2(fd, 2);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
    return {false, 0, 0};
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, seconds, usage.ru_maxrss};
}

struct size_figures {
  unsigned options;
  std::string dir;
  std::vector<double> generate, copy, show_version;
  long max_rss_kb = 0;
};

bool measure(size_figures &f, bool with_show_version)
{
  const std::string log = f.dir + "/tool.log";
  child_result g = run(f.dir, {AW_ARGWRIGHT, "-i", "options.awd"}, log);
  if (!g.ok) {
    std::cerr << "generation failed at " << f.options << " options:\n"
              << std::ifstream(log).rdbuf();
    return false;
  }
  f.generate.push_back(g.seconds);
  f.max_rss_kb = std::max(f.max_rss_kb, g.max_rss_kb);
  child_result c = run(f.dir, {"/bin/cp", "cmdline.c", "cmdline.h", "copy/"}, log);
  if (!c.ok) {
    std::cerr << "copy failed\n";
    return false;
  }
  f.copy.push_back(c.seconds);
  if (with_show_version) {
    child_result v = run(f.dir, {AW_ARGWRIGHT, "-i", "options.awd", "--show-version"}, log);
    if (!v.ok) {
      std::cerr << "--show-version failed\n";
      return false;
    }
    f.show_version.push_back(v.seconds);
  }
  return true;
}

} // namespace

#ifndef AW_ARGWRIGHT
int main()
{
  std::cerr << "bench_generation_scaling: built without the tool\n";
  return 1;
}
#else
int main(int argc, char **argv)
{
  const unsigned runs = argc > 1 ? static_cast<unsigned>(std::max(1, std::atoi(argv[1]))) : 7;
  const std::string work = std::string(AW_BENCH_WORK_DIR) + "/generation_scaling";
  std::vector<size_figures> figures;
  for (unsigned n : sizes) {
    size_figures f;
    f.options = n;
    f.dir = work + "/" + std::to_string(n);
    if (std::system(("rm -rf " + f.dir + " && mkdir -p " + f.dir + "/copy").c_str()) != 0)
      return 1;
    std::ofstream(f.dir + "/options.awd") << description(n);
    figures.push_back(f);
  }

  for (unsigned r = 0; r < runs; ++r)
    for (size_figures &f : figures)
      if (!measure(f, &f == &figures.back()))
        return 1;

  std::printf("generation_scaling: medians of %u interleaved runs\n", runs);
  std::printf("  %7s %10s %10s %11s %9s %12s\n", "options", "generate", "copy", "gen/copy",
              "output", "max RSS/opt");
  for (const size_figures &f : figures) {
    const double gen = median(f.generate), copy = median(f.copy);
    const long output = file_size(f.dir + "/cmdline.c") + file_size(f.dir + "/cmdline.h");
    std::printf("  %7u %8.1fms %8.2fms %10.2fx %8.1fM %10.0f B\n", f.options, gen * 1e3,
                copy * 1e3, gen / copy, output / 1e6, f.max_rss_kb * 1024.0 / f.options);
  }
  const size_figures &small = figures.front(), &large = figures.back();
  std::printf("  growth %u -> %u options: generation x%.2f (options x%.0f)\n", small.options,
              large.options, median(large.generate) / median(small.generate),
              double(large.options) / small.options);
  std::printf("  --show-version at %u options: %.1fms = %.2fx the copy\n", large.options,
              median(large.show_version) * 1e3,
              median(large.show_version) / median(large.copy));
  std::printf("  max RSS: %ld KB at %u, %ld KB at %u options; %.0f B per added option\n",
              small.max_rss_kb, small.options, large.max_rss_kb, large.options,
              (large.max_rss_kb - small.max_rss_kb) * 1024.0 / (large.options - small.options));
  return 0;
}
#endif
