// What the test programs share: the compilers CMake found, running commands
// and programs, files and work directories, and readable test names. Tests
// that build generated C use these instead of naming a compiler themselves,
// so that every test builds with the compilers of the build.
#ifndef ARGWRIGHT_TEST_SUPPORT_H
#define ARGWRIGHT_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace test_support {

// ---- compilers ----

const std::string &c_compiler();
const std::string &cxx_compiler();
// clang builds the sanitizer runs of generated parsers; empty when CMake
// found none.
const std::string &clang_compiler();
bool clang_found();

// ---- commands and programs ----

struct command_result {
  int status = -1;  // exit status; -1 when the command did not exit
  std::string output;  // standard output and standard error together
};

// Runs a shell command in dir (or the current directory when dir is empty).
command_result run_command(const std::string &command, const std::string &dir = "");

// Runs "compiler arguments" in dir; an empty text when it succeeds, else the
// command, its status and what the compiler printed.
std::string compile(const std::string &compiler, const std::string &arguments,
                    const std::string &dir = "");

struct run_result {
  int status = -1;  // exit status, or 128 + signal
  std::string out, err;
};

// Runs program with argv[0] = argv0 and the arguments in cwd, with standard
// input from stdin_path (or /dev/null), capturing both outputs; a run longer
// than the timeout is killed. The child inherits the environment unless one is
// given.
run_result run_program(const std::string &program, const std::string &argv0,
                       const std::vector<std::string> &args, const std::string &cwd,
                       const std::string &stdin_path, unsigned timeout_seconds = 20,
                       const std::vector<std::string> *environment = nullptr);

// This process's environment with sanitizer settings for a child: exit codes
// of their own (86, 87), so that a report never passes for a parser's status
// 1, and leak checking on.
std::vector<std::string> sanitizer_environment();

std::string shell_quote(const std::string &word);
// The words, each after a blank and quoted for a shell, each cut at 200
// bytes: a fuzz loop's input as a failure shows it.
std::string quoted_words(const std::vector<std::string> &words);

// Runs job(0) .. job(count-1) on a few threads; a fuzz loop's jobs are
// programs that wait on their children.
void run_parallel(unsigned count, const std::function<void(unsigned)> &job);

// ---- files ----

// The file's bytes, or a text naming the missing file.
std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &text);
bool exists(const std::string &path);
// The entries of a directory without the hidden ones, sorted.
std::vector<std::string> list_dir(const std::string &dir);
// An empty directory `name` under the tests' work directory in the build tree.
std::string make_work_dir(const std::string &name);
// A new directory of its own under the system's temporary directory, its
// name starting with stem.
std::string make_temp_dir(const std::string &stem);
void remove_dir(const std::string &path);

// ---- places and names ----

bool ends_with(const std::string &text, const std::string &end);

// The text with {dir} replaced by dir and {work} by work.
std::string expand_places(std::string text, const std::string &dir, const std::string &work);
std::vector<std::string> expand_places(const std::vector<std::string> &words,
                                       const std::string &dir, const std::string &work);

// The text as a test name: every character other than a letter or a digit
// becomes an underscore.
std::string test_name(std::string text);

// Name generator for parameterised suites whose cases have a `name`.
template <class Case> std::string case_name(const ::testing::TestParamInfo<Case> &info)
{
  return test_name(info.param.name);
}

// A name for a case that has none: its number in the table, then the start
// of what it is about, as a test name ("3_a_nb").
std::string numbered_name(std::size_t index, const std::string &about);

// Name generator for suites whose case type has an `about(const Case &)`
// beside it, the text that names the case.
template <class Case> std::string numbered_case_name(const ::testing::TestParamInfo<Case> &info)
{
  return numbered_name(info.index, about(info.param));
}

} // namespace test_support

#endif
