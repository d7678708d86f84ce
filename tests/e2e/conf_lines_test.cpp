// The configuration-file parser of the suite parsers/conf_file built at the
// default line size and at a large one that a build may choose: includes
// nest 64 levels deep and the 65th is refused with the bound's message, also
// where the line buffers of 64 levels would not fit on the stack; the longest
// line fits and one more byte is too long. The files are generated here.
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace test_support;

struct line_size {
  std::string name;
  std::size_t bytes;
  std::string define;  // the compiler argument that chooses it
};

std::string about(const line_size &s) { return s.name; }

const std::vector<line_size> &line_sizes()
{
  static const std::vector<line_size> sizes = {
      {"default", 2048, ""},
      {"large", 70000, "-DCONFIG_FILE_LINE_SIZE=70000"},
  };
  return sizes;
}

struct conf_case {
  std::string name;
  std::vector<std::pair<std::string, std::string>> files;  // name, text
  int status;
  std::string out, err;
};

std::string top_file(const conf_case &c) { return c.files.front().first; }

// stem0.conf includes stem1.conf and so on down to stem<depth>.conf, which
// gives the required option.
std::vector<std::pair<std::string, std::string>> include_chain(const std::string &stem, int depth)
{
  std::vector<std::pair<std::string, std::string>> files;
  for (int level = 0; level < depth; ++level)
    files.push_back({stem + std::to_string(level) + ".conf",
                     "include " + stem + std::to_string(level + 1) + ".conf\n"});
  files.push_back({stem + std::to_string(depth) + ".conf", "input=in.txt\n"});
  return files;
}

// A line of `length` characters before its line break, padded by a comment.
std::string padded_line(std::size_t length)
{
  std::string line = "title=abc #";
  line.append(length - line.size(), 'c');
  return line + "\n";
}

std::vector<conf_case> cases(const line_size &size)
{
  const std::string nested = "includes nested too deeply in configuration file\n";
  const std::size_t longest = size.bytes - 2;
  return {
      {"64 levels of includes are read", include_chain("deep", 64), 0, "input=\"in.txt\"\n", ""},
      {"the 65th level is refused", include_chain("deeper", 65), 1, "",
       "confprog:deeper64.conf:1: " + nested},
      {"a file that includes itself", {{"self.conf", "input=in.txt\ninclude self.conf\n"}}, 1, "",
       "confprog:self.conf:2: " + nested},
      {"the longest line fits", {{"longest.conf", "input=in.txt\n" + padded_line(longest)}}, 0,
       "input=\"in.txt\"\ntitle=\"abc\"\n", ""},
      {"one more character is too long",
       {{"too_long.conf", "input=in.txt\n" + padded_line(longest + 1)}}, 1, "",
       "confprog:too_long.conf:2: Line too long in configuration file\n"},
  };
}

struct compiler {
  std::string name;
  std::string command;
  bool sanitized;
};

std::vector<compiler> compilers()
{
  const std::string strict = " -std=c99 -Wall -Wextra -Werror -g";
  std::vector<compiler> list = {{"cc", c_compiler() + strict, false}};
  if (clang_found())
    list.push_back({"clang-asan",
                    clang_compiler() + strict +
                        " -fsanitize=address,undefined -fno-sanitize-recover=undefined"
                        " -fno-omit-frame-pointer",
                    true});
  return list;
}

// Generates the suite's parser into work and builds prog-<compiler> at the
// line size; empty on success.
std::string build(const line_size &size, const std::string &work)
{
  const std::string suite = std::string(AW_E2E_DIR) + "/parsers/conf_file";
  run_result r = run_program(AW_ARGWRIGHT, "argwright", {"-i", suite + "/desc.awd", "--conf-parser"},
                             work, "");
  if (r.status != 0)
    return "argwright failed:\n" + r.err;
  for (const compiler &cc : compilers()) {
    const std::string failure = compile(cc.command + " " + size.define,
                                        "-I. -o prog-" + cc.name + " " +
                                            shell_quote(suite + "/main.c") + " cmdline.c",
                                        work);
    if (!failure.empty())
      return failure;
  }
  return "";
}

class ConfigurationLines : public ::testing::TestWithParam<line_size> {};

TEST_P(ConfigurationLines, IncludeBoundAndLineLength)
{
  const line_size &size = GetParam();
  const std::string work = make_work_dir("conf_lines/" + size.name);
  const std::string failure = build(size, work);
  ASSERT_TRUE(failure.empty()) << failure;
  const std::vector<std::string> environment = sanitizer_environment();
  for (const conf_case &c : cases(size)) {
    for (const auto &file : c.files)
      write_file(work + "/" + file.first, file.second);
    for (const compiler &cc : compilers()) {
      run_result r = run_program(work + "/prog-" + cc.name, "prog", {"conf", top_file(c)}, work, "",
                                 20, cc.sanitized ? &environment : nullptr);
      EXPECT_EQ(r.status, c.status) << c.name << " [" << cc.name << "]\n" << r.err;
      EXPECT_EQ(r.out, c.out) << c.name << " [" << cc.name << "]";
      EXPECT_EQ(r.err, c.err) << c.name << " [" << cc.name << "]";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConfigurationLines, ::testing::ValuesIn(line_sizes()),
                         numbered_case_name<line_size>);

} // namespace
