// Runs the case files: tool/*.cases against the built tool, and
// parsers/<suite>/runs.cases against programs built from generated parsers.
#include "case_file.h"

#include <dirent.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace {

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ToolCase);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ParserSuite);

std::vector<std::string> list_dir(const std::string &dir)
{
  std::vector<std::string> names;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *e = readdir(d))
      if (e->d_name[0] != '.')
        names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool ends_with(const std::string &text, const std::string &end)
{
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool exists(const std::string &path)
{
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string replace_all(std::string s, const std::string &from, const std::string &to)
{
  for (std::string::size_type p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
    s.replace(p, from.size(), to);
  return s;
}

std::vector<std::string> expand(const std::vector<std::string> &args, const e2e_case &c,
                                const std::string &work)
{
  std::vector<std::string> out;
  for (const std::string &a : args)
    out.push_back(replace_all(replace_all(a, "{dir}", c.dir), "{work}", work));
  return out;
}

std::string test_name(const e2e_case &c)
{
  std::string n = c.suite + "_" + c.name;
  for (char &ch : n)
    if (!isalnum(static_cast<unsigned char>(ch)))
      ch = '_';
  return n;
}

std::string stdin_path(const e2e_case &c)
{
  return c.stdin_file.empty() ? std::string() : c.dir + "/" + c.stdin_file;
}

// ---- the tool itself ----

std::vector<e2e_case> tool_cases()
{
  std::vector<e2e_case> all;
  std::string dir = std::string(AW_E2E_DIR) + "/tool";
  for (const std::string &f : list_dir(dir)) {
    if (!ends_with(f, ".cases"))
      continue;
    for (const e2e_case &c : read_case_file(dir + "/" + f, f.substr(0, f.size() - 6)))
      all.push_back(c);
  }
  return all;
}

class ToolCase : public ::testing::TestWithParam<e2e_case> {};

TEST_P(ToolCase, Runs)
{
  const e2e_case &c = GetParam();
  std::string work = make_work_dir("tool/" + test_name(c));
  run_result r = run_program(AW_ARGWRIGHT, "argwright", expand(c.args, c, work), work,
                             stdin_path(c));
  std::string diffs = compare_case(c, r, work);
  EXPECT_TRUE(diffs.empty()) << c.source << "\n" << diffs;
  // A refused description leaves nothing behind.
  if (c.status != 0) {
    EXPECT_TRUE(list_dir(work).empty()) << c.source << ": files written after a failure";
  }
}

INSTANTIATE_TEST_SUITE_P(Tool, ToolCase, ::testing::ValuesIn(tool_cases()),
                         [](const ::testing::TestParamInfo<e2e_case> &i) { return test_name(i.param); });

// ---- generated parsers ----

struct compiler {
  std::string name;
  std::string command;
};

std::vector<compiler> compilers()
{
  std::vector<compiler> list;
  const std::string strict = " -std=c99 -Wall -Wextra -Werror -g";
  list.push_back({"cc", std::string(AW_CC) + strict});
  if (clang_found())
    list.push_back({"clang-asan", std::string(AW_CLANG) + strict +
                                      " -fsanitize=address,undefined -fno-sanitize-recover=undefined"
                                      " -fno-omit-frame-pointer"});
  return list;
}

// A build variant of a suite: extra tool arguments, such as --include-getopt.
struct variant {
  std::string name;
  std::vector<std::string> args;
};

// The suite's file `variants` lists one variant per line (name, then tool
// arguments); without it the suite builds once, as variant "platform".
std::vector<variant> suite_variants(const std::string &dir)
{
  std::vector<variant> list;
  if (exists(dir + "/variants")) {
    std::istringstream lines(read_file(dir + "/variants"));
    std::string line;
    while (std::getline(lines, line)) {
      std::vector<std::string> words = split_words(line);
      if (words.empty() || words[0][0] == '#')
        continue;
      list.push_back({words[0], std::vector<std::string>(words.begin() + 1, words.end())});
    }
  }
  if (list.empty())
    list.push_back({"platform", {}});
  return list;
}

// Runs the tool on one description of a suite, with the tool arguments of
// args_file (when it exists) and the variant's; empty on success.
std::string generate_parser(const std::string &dir, const std::string &description,
                            const std::string &args_file, const variant &v,
                            const std::string &work)
{
  std::vector<std::string> args = {"-i", dir + "/" + description};
  if (exists(dir + "/" + args_file))
    for (const std::string &w : split_words(read_file(dir + "/" + args_file)))
      args.push_back(replace_all(w, "{dir}", dir));
  args.insert(args.end(), v.args.begin(), v.args.end());
  run_result r = run_program(AW_ARGWRIGHT, "argwright", args, work, "");
  if (r.status != 0)
    return "argwright failed on " + description + " (" + std::to_string(r.status) + "):\n" + r.err;
  return "";
}

// Generates the suite's parsers and builds one program per compiler.
// Returns an empty string on success, otherwise what went wrong.
std::string build_suite(const std::string &suite, const variant &v, const std::string &work)
{
  std::string dir = std::string(AW_E2E_DIR) + "/parsers/" + suite;
  std::string failure = generate_parser(dir, "desc.awd", "argwright.args", v, work);
  // Further parsers of the same program: desc-<name>.awd with the tool
  // arguments of desc-<name>.args.
  for (const std::string &f : list_dir(dir))
    if (failure.empty() && f.rfind("desc-", 0) == 0 && ends_with(f, ".awd"))
      failure = generate_parser(dir, f, f.substr(0, f.size() - 4) + ".args", v, work);
  if (!failure.empty())
    return failure;
  std::string main_c = exists(dir + "/main.c") ? dir + "/main.c"
                                               : std::string(AW_E2E_DIR) + "/parsers/main_dump.c";
  std::string sources = shell_quote(main_c);
  for (const std::string &f : list_dir(work))
    if (ends_with(f, ".c"))
      sources += " " + shell_quote(work + "/" + f);
  for (const compiler &cc : compilers()) {
    std::string log = work + "/build-" + cc.name + ".log";
    std::string cmd = "cd " + shell_quote(work) + " && " + cc.command + " -I. -o prog-" + cc.name +
                      " " + sources + " > " + shell_quote(log) + " 2>&1";
    if (std::system(cmd.c_str()) != 0)
      return cc.name + " failed:\n" + cmd + "\n" + read_file(log);
  }
  for (const std::string &h : list_dir(work)) {
    if (!ends_with(h, ".h"))
      continue;
    std::string cmd = "cd " + shell_quote(work) + " && " + std::string(AW_CXX) +
                      " -Wall -Wextra -Werror -fsyntax-only -x c++ " + h + " > cxx.log 2>&1";
    if (std::system(cmd.c_str()) != 0)
      return "header " + h + " does not compile as C++:\n" + read_file(work + "/cxx.log");
  }
  return "";
}

std::vector<std::string> parser_suites()
{
  std::vector<std::string> suites;
  std::string dir = std::string(AW_E2E_DIR) + "/parsers";
  for (const std::string &suite : list_dir(dir))
    if (exists(dir + "/" + suite + "/runs.cases"))
      suites.push_back(suite);
  return suites;
}

// One test per suite: the parser is generated and built once, then every
// case of runs.cases runs against each compiler's program.
class ParserSuite : public ::testing::TestWithParam<std::string> {};

TEST_P(ParserSuite, Runs)
{
  const std::string suite = GetParam();
  const std::string dir = std::string(AW_E2E_DIR) + "/parsers/" + suite;
  for (const variant &v : suite_variants(dir)) {
    const std::string work = make_work_dir("parsers/" + suite + "/" + v.name);
    // The suite's files/ (configuration files, for instance) are copied into
    // the work directory, where the program runs.
    if (exists(dir + "/files"))
      std::system(("cp -R " + shell_quote(dir + "/files") + "/. " + shell_quote(work)).c_str());
    const std::string failure = build_suite(suite, v, work);
    ASSERT_TRUE(failure.empty()) << v.name << ": " << failure;
    for (const e2e_case &c : read_case_file(dir + "/runs.cases", suite)) {
      for (const compiler &cc : compilers()) {
        run_result r = run_program(work + "/prog-" + cc.name, "prog", expand(c.args, c, work), work,
                                   stdin_path(c));
        std::string diffs = compare_case(c, r, work, v.name);
        EXPECT_TRUE(diffs.empty())
            << c.source << " (" << c.name << ") [" << v.name << ", " << cc.name << "]\n" << diffs;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parser, ParserSuite, ::testing::ValuesIn(parser_suites()),
                         [](const ::testing::TestParamInfo<std::string> &i) {
                           std::string n = i.param;
                           for (char &ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch)))
                               ch = '_';
                           return n;
                         });

} // namespace
