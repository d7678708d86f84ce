#include "case_file.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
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

static void drain(int fd, std::string &into)
{
  char buf[65536];
  ssize_t n = read(fd, buf, sizeof buf);
  if (n > 0)
    into.append(buf, static_cast<size_t>(n));
}

run_result run_program(const std::string &program, const std::string &argv0,
                       const std::vector<std::string> &args, const std::string &cwd,
                       const std::string &stdin_path, unsigned timeout_seconds)
{
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0)
    throw std::runtime_error("pipe failed");
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(stdin_path.empty() ? "/dev/null" : stdin_path.c_str(), O_RDONLY);
    if (in < 0 || chdir(cwd.c_str()) != 0)
      _exit(127);
    dup2(in, 0);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    close(out_pipe[0]);
    close(err_pipe[0]);
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(argv0.c_str()));
    for (const std::string &a : args)
      argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    alarm(timeout_seconds);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);
  run_result r;
  struct pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  int open_fds = 2;
  while (open_fds > 0) {
    if (poll(fds, 2, -1) < 0 && errno != EINTR)
      break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
        std::string &into = i == 0 ? r.out : r.err;
        std::string::size_type before = into.size();
        drain(fds[i].fd, into);
        if (into.size() == before) {
          close(fds[i].fd);
          fds[i].fd = -1;
          --open_fds;
        }
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status))
    r.status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    r.status = 128 + WTERMSIG(status);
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
