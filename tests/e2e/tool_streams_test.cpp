// The tool's own standard streams where the case files cannot reach them: a
// standard output that refuses every write (/dev/full), and a description
// typed at a terminal (a pseudo-terminal) that ends with one end-of-file key.
#include "case_file.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

// The pointers point into words, which must outlive them.
std::vector<char *> argv_of(const std::vector<std::string> &words)
{
  std::vector<char *> argv;
  for (const std::string &w : words)
    argv.push_back(const_cast<char *>(w.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Waits for the child; -1 when it is still running at the deadline (it is
// then killed).
int wait_status(pid_t pid, std::chrono::milliseconds limit)
{
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string read_all(int fd)
{
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0)
    text.append(buf, static_cast<size_t>(n));
  return text;
}

// ---- standard output on a full device ----

struct full_output_case {
  const char *name;
  std::vector<std::string> args;
};

void PrintTo(const full_output_case &c, std::ostream *os) { *os << c.name; }

std::string fixture_awd() { return std::string(AW_E2E_DIR) + "/fuzz/rich.awd"; }

// Every text the tool prints on standard output, each long or short enough
// to test both a write that fails at once and one that fails at the flush.
std::vector<full_output_case> full_output_cases()
{
  return {
      {"help", {"--help"}},
      {"detailed_help", {"--detailed-help"}},
      {"version", {"--version"}},
      {"show_help", {"-i", fixture_awd(), "--show-help"}},
      {"show_full_help", {"-i", fixture_awd(), "--show-full-help"}},
      {"show_detailed_help", {"-i", fixture_awd(), "--show-detailed-help"}},
      {"show_version", {"-i", fixture_awd(), "--show-version"}},
  };
}

class FullStandardOutput : public ::testing::TestWithParam<full_output_case> {};

TEST_P(FullStandardOutput, FailsWithAMessage)
{
  int err_pipe[2];
  ASSERT_EQ(0, pipe(err_pipe));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, err_pipe[0]);
  std::vector<std::string> words{"argwright"};
  words.insert(words.end(), GetParam().args.begin(), GetParam().args.end());
  std::vector<char *> argv = argv_of(words);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, AW_ARGWRIGHT, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(err_pipe[1]);
  ASSERT_EQ(0, spawned) << std::strerror(spawned);
  const std::string err = read_all(err_pipe[0]);
  close(err_pipe[0]);
  EXPECT_EQ(1, wait_status(pid, std::chrono::seconds(20)));
  EXPECT_EQ("Error writing standard output\n", err);
}

INSTANTIATE_TEST_SUITE_P(Tool, FullStandardOutput, ::testing::ValuesIn(full_output_cases()),
                         [](const ::testing::TestParamInfo<full_output_case> &info) {
                           return std::string(info.param.name);
                         });

// ---- a description typed at a terminal ----

// The tool reads the description from a pseudo-terminal in canonical mode,
// where the end-of-file key makes one read return what is pending (nothing,
// at the start of a line): that single key must end the input.
TEST(TerminalInput, OneEndOfFileKeyEndsTheDescription)
{
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0) << std::strerror(errno);
  ASSERT_EQ(0, grantpt(master));
  ASSERT_EQ(0, unlockpt(master));
  const std::string slave_name = ptsname(master);
  const int slave = open(slave_name.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0) << std::strerror(errno);
  struct termios mode;
  ASSERT_EQ(0, tcgetattr(slave, &mode));
  mode.c_lflag |= ICANON;
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ASSERT_EQ(0, tcsetattr(slave, TCSANOW, &mode));
  const char eof_key = static_cast<char>(mode.c_cc[VEOF]);

  int out_pipe[2];
  ASSERT_EQ(0, pipe(out_pipe));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, slave, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
  posix_spawn_file_actions_addclose(&actions, master);
  const std::vector<std::string> words{"argwright", "--show-version"};
  std::vector<char *> argv = argv_of(words);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, AW_ARGWRIGHT, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out_pipe[1]);
  close(slave);
  ASSERT_EQ(0, spawned) << std::strerror(spawned);

  const std::string typed = std::string("package \"typed\"\nversion \"1.2\"\n") + eof_key;
  ASSERT_EQ(static_cast<ssize_t>(typed.size()), write(master, typed.data(), typed.size()));
  // Generous for a loaded machine; a tool that waits for a second key never ends.
  const int status = wait_status(pid, std::chrono::seconds(10));
  const std::string out = read_all(out_pipe[0]);
  close(out_pipe[0]);
  close(master);
  EXPECT_EQ(0, status) << "-1: still reading after the first end-of-file key";
  EXPECT_EQ("typed 1.2\n", out);
}

} // namespace
