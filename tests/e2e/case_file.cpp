#include "case_file.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

std::string read_file(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return "<missing file " + path + ">";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const std::string &path, const std::string &text)
{
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::vector<std::string> split_words(const std::string &line)
{
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  for (std::string::size_type i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (in_word)
        words.push_back(word);
      word.clear();
      in_word = false;
    } else if (c == '\'' || c == '"') {
      std::string::size_type end = line.find(c, i + 1);
      if (end == std::string::npos)
        throw std::runtime_error("unterminated quote in: " + line);
      word += line.substr(i + 1, end - i - 1);
      i = end;
      in_word = true;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_word)
    words.push_back(word);
  return words;
}

static std::string rest_of(const std::string &line, std::string::size_type from)
{
  return from < line.size() ? line.substr(from) : std::string();
}

std::vector<e2e_case> read_case_file(const std::string &path, const std::string &suite)
{
  std::vector<e2e_case> cases;
  std::ifstream in(path);
  std::string dir = path.substr(0, path.rfind('/'));
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("## ", 0) == 0) {
      e2e_case c;
      c.suite = suite;
      c.name = line.substr(3);
      c.dir = dir;
      c.source = path + ":" + std::to_string(number);
      cases.push_back(c);
      continue;
    }
    if (line.empty() || line[0] == '#')
      continue;
    if (cases.empty())
      throw std::runtime_error(path + ": text before the first case");
    e2e_case &c = cases.back();
    if (line.rfind(">> ", 0) == 0)
      c.out_file = line.substr(3);
    else if (line.rfind("!! ", 0) == 0)
      c.err_file = line.substr(3);
    else if (line.rfind("== ", 0) == 0) {
      std::vector<std::string> w = split_words(line.substr(3));
      c.files.emplace_back(w.at(0), w.at(1));
    } else if (line[0] == '>' || line[0] == '!') {
      auto &lines = line[0] == '>' ? c.out_lines : c.err_lines;
      if (line.size() > 1 && line[1] == '@') {
        std::string::size_type blank = line.find(' ');
        std::string variant = line.substr(2, blank == std::string::npos ? std::string::npos : blank - 2);
        lines.emplace_back(variant, blank == std::string::npos ? "" : line.substr(blank + 1));
      } else
        lines.emplace_back("", rest_of(line, 2));
    }
    else if (line[0] == '$')
      c.args = split_words(rest_of(line, 2));
    else if (line[0] == '?')
      c.status = std::atoi(line.c_str() + 1);
    else if (line.rfind("stdin ", 0) == 0)
      c.stdin_file = line.substr(6);
    else
      throw std::runtime_error(path + ":" + std::to_string(number) + ": unknown line: " + line);
  }
  return cases;
}

// Safe to call from several threads at once: the pipes are close-on-exec, so
// no other child keeps them open, and the child starts through posix_spawn.
run_result run_program(const std::string &program, const std::string &argv0,
                       const std::vector<std::string> &args, const std::string &cwd,
                       const std::string &stdin_path, unsigned timeout_seconds,
                       const std::vector<std::string> *environment)
{
  run_result r;
  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, stdin_path.empty() ? "/dev/null" : stdin_path.c_str(),
                                   O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  std::vector<char *> argv{const_cast<char *>(argv0.c_str())};
  for (const std::string &a : args)
    argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char *> envp;
  if (environment)
    for (const std::string &e : *environment)
      envp.push_back(const_cast<char *>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                            environment ? envp.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (spawned != 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    r.err = "posix_spawn failed: " + std::string(std::strerror(spawned));
    return r;
  }
  struct pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  int open_fds = 2;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  bool killed = false;
  while (open_fds > 0) {
    if (!killed && std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      killed = true;
    }
    if (poll(fds, 2, 200) < 0 && errno != EINTR)
      break;
    for (struct pollfd &f : fds) {
      if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP | POLLERR)))
        continue;
      char buf[65536];
      ssize_t n = read(f.fd, buf, sizeof buf);
      if (n > 0) {
        (&f == &fds[0] ? r.out : r.err).append(buf, static_cast<size_t>(n));
      } else {
        close(f.fd);
        f.fd = -1;
        --open_fds;
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status))
    r.status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    r.status = 128 + WTERMSIG(status);
  if (killed)
    r.err += "\n[killed after " + std::to_string(timeout_seconds) + " s]";
  return r;
}

static std::string fixture(const e2e_case &c, const std::string &name)
{
  return read_file(c.dir + "/" + name);
}

static std::string with_places(std::string text, const e2e_case &c, const std::string &work)
{
  const std::pair<const char *, const std::string *> places[] = {{"{dir}", &c.dir}, {"{work}", &work}};
  for (const auto &p : places)
    for (std::string::size_type at = 0; (at = text.find(p.first, at)) != std::string::npos;
         at += p.second->size())
      text.replace(at, std::string(p.first).size(), *p.second);
  return text;
}

static void compare_text(std::ostringstream &diffs, const char *what, const std::string &expected,
                         const std::string &actual)
{
  if (expected != actual)
    diffs << what << " differs.\n--- expected ---\n" << expected << "--- actual ---\n"
          << actual << "---\n";
}

static std::string expected_text(const std::vector<std::pair<std::string, std::string>> &lines,
                                 const std::string &variant)
{
  std::string text;
  for (const auto &l : lines)
    if (l.first.empty() || l.first == variant)
      text += l.second + "\n";
  return text;
}

std::string compare_case(const e2e_case &c, const run_result &r, const std::string &work,
                         const std::string &variant)
{
  std::ostringstream diffs;
  if (c.status != r.status)
    diffs << "status: expected " << c.status << ", got " << r.status << "\n";
  compare_text(diffs, "stdout",
               c.out_file.empty() ? with_places(expected_text(c.out_lines, variant), c, work)
                                  : fixture(c, c.out_file),
               r.out);
  compare_text(diffs, "stderr",
               c.err_file.empty() ? with_places(expected_text(c.err_lines, variant), c, work)
                                  : fixture(c, c.err_file),
               r.err);
  for (const auto &f : c.files)
    compare_text(diffs, ("file " + f.first).c_str(), fixture(c, f.second),
                 read_file(work + "/" + f.first));
  return diffs.str();
}

bool clang_found()
{
  const std::string clang = AW_CLANG;
  return !clang.empty() && clang.find("NOTFOUND") == std::string::npos;
}

std::string make_work_dir(const std::string &name)
{
  std::string dir = std::string(AW_WORK_DIR) + "/" + name;
  std::string cmd = "rm -rf " + shell_quote(dir) + " && mkdir -p " + shell_quote(dir);
  if (std::system(cmd.c_str()) != 0)
    throw std::runtime_error("cannot make " + dir);
  return dir;
}

std::string shell_quote(const std::string &word)
{
  std::string q = "'";
  for (char c : word) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}
