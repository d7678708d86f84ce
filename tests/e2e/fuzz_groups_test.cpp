// Property: after any sequence of parses into one structure (command line,
// string parser and configuration files, with and without override), each
// group holds at most one member (exactly one when required), or the parse
// fails with the group's message or with another of the parser's messages.
// The parser of fuzz/groups.awd runs fuzz/main_groups.c on random sequences
// of group members under the sanitizers when clang is there; the driver
// checks the rule after each parse, that members not given are as init
// leaves them, and that the saved options reload to the same, and tells the
// outcome by its status. Seeds are fixed; a failing sequence is printed.
#include "test_support.h"

#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <mutex>
#include <random>

namespace {

using namespace test_support;

struct group_member {
  const char *long_name;
  char short_name;  // 0 for none
  enum { NONE, TEXT, INTEGER, CHOICE } kind;
};

// Members of both groups, weighted towards the group members by repetition;
// the flags and the option outside the groups come seldom.
const std::vector<group_member> &members()
{
  using m = group_member;
  static const std::vector<group_member> list = {
      {"bare", 'b', m::NONE},     {"many", 'm', m::TEXT},   {"count", 'c', m::NONE},
      {"dflt", 0, m::TEXT},       {"num", 'n', m::INTEGER}, {"ints", 'i', m::INTEGER},
      {"word", 'w', m::TEXT},     {"col", 0, m::CHOICE},    {"bare", 'b', m::NONE},
      {"many", 'm', m::TEXT},     {"dflt", 0, m::TEXT},     {"col", 0, m::CHOICE},
      {"verbose", 'v', m::NONE},  {"quiet", 'q', m::NONE},  {"other", 'o', m::TEXT},
  };
  return list;
}

class sequence_maker {
public:
  explicit sequence_maker(std::uint32_t seed) : rng_(seed) {}

  // One step per word: KIND:OVERRIDE:TEXT, as fuzz/main_groups.c reads it.
  std::vector<std::string> next()
  {
    std::vector<std::string> steps;
    for (unsigned n = 1 + below(4); n > 0; --n) {
      static const char kinds[] = {'a', 's', 'f'};
      const char kind = kinds[below(3)];
      std::string step = std::string(1, kind) + ":" + (below(2) ? "o" : "n") + ":";
      for (unsigned w = 1 + below(4); w > 0; --w) {
        const group_member &m = members()[below(static_cast<unsigned>(members().size()))];
        step += (kind == 'f' ? conf_line(m) + ";" : word(m) + " ");
      }
      steps.push_back(step.substr(0, step.size() - 1));
    }
    return steps;
  }

private:
  unsigned below(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng_); }
  template <class T, std::size_t N> const T &pick(const T (&list)[N]) { return list[below(N)]; }

  std::string value(const group_member &m)
  {
    static const char *const texts[] = {"x", "yy", "a,b", "z9", "gdef"};
    static const char *const numbers[] = {"3", "-2", "0x10", "7"};
    static const char *const choices[] = {"red", "blue", "r", "b"};
    switch (m.kind) {
    case group_member::INTEGER:
      // a list only where several values are taken
      return m.short_name == 'i' && below(3) == 0 ? "1,2" : pick(numbers);
    case group_member::CHOICE: return pick(choices);
    default: return pick(texts);
    }
  }

  std::string word(const group_member &m)
  {
    if (m.short_name && below(2)) {
      const std::string letter = std::string("-") + m.short_name;
      return m.kind == group_member::NONE ? letter : letter + " " + value(m);
    }
    const std::string name = std::string("--") + m.long_name;
    return m.kind == group_member::NONE ? name : name + "=" + value(m);
  }

  std::string conf_line(const group_member &m)
  {
    if (m.kind == group_member::NONE)
      return m.long_name;
    return std::string(m.long_name) + (below(2) ? "=" : " ") + value(m);
  }

  std::mt19937 rng_;
};

// The failures a sequence may end in: the group's own message, or the
// repetition of an option within one parse.
bool expected_failure(const std::string &err)
{
  return err.find(" were given. ") != std::string::npos ||
         err.find(" option given more than once") != std::string::npos;
}

TEST(FuzzGroups, EverySequenceOfParsesKeepsTheGroupRule)
{
  const std::string program = std::string(AW_FUZZ_PROGRAMS) + "/groups/prog";
  ASSERT_TRUE(exists(program)) << "the build made no " << program;
  const std::string work = make_work_dir("fuzz/groups");
  static const std::vector<std::string> environment = sanitizer_environment();
  const unsigned count = 2000;
  std::mutex mutex;
  std::string faults;
  unsigned fault_count = 0;
  std::map<std::string, unsigned> outcomes;
  run_parallel(count, [&](unsigned job) {
    sequence_maker maker(20270313u + job * 2654435761u);
    const std::vector<std::string> steps = maker.next();
    const std::string file = "saved-" + std::to_string(job) + ".conf";
    std::vector<std::string> args{file};
    args.insert(args.end(), steps.begin(), steps.end());
    run_result r = run_program(program, "prog", args, work, "", 20, &environment);
    std::remove((work + "/" + file).c_str());
    std::string outcome;
    if (r.status == 0 && r.err.empty())
      outcome = "kept";
    else if (r.status == 1 && r.err.find(" were given. ") != std::string::npos)
      outcome = "group message";
    else if (r.status == 1 && expected_failure(r.err))
      outcome = "repetition";
    std::lock_guard<std::mutex> lock(mutex);
    ++outcomes[outcome.empty() ? "fault" : outcome];
    if (outcome.empty() && ++fault_count <= 5)
      faults += "sequence " + std::to_string(job) + ", status " + std::to_string(r.status) +
                ":\n  steps:" + quoted_words(steps) + "\n  stderr:\n" + r.err.substr(0, 3000) +
                "\n";
  });
  std::cout << "  outcomes:";
  for (const auto &o : outcomes)
    std::cout << " " << o.first << " x" << o.second;
  std::cout << "\n";
  EXPECT_EQ(0u, fault_count) << faults;
  // Not vacuous: many sequences keep their members, many fail on the rule.
  EXPECT_GT(outcomes["kept"], count / 10);
  EXPECT_GT(outcomes["group message"], count / 10);
}

} // namespace
