#include "fileutils.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Creates a new empty file under a name that no file has yet; the path
// followed by ".tmp" and a number.  Empty when none can be created.
std::string create_temporary(const std::string &path)
{
  unsigned long number = static_cast<unsigned long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt, ++number) {
    std::string name = path + ".tmp" + std::to_string(number % 1000000);
    // "x": created exclusively, so another run's file is never taken.
    if (std::FILE *file = std::fopen(name.c_str(), "wx")) {
      std::fclose(file);
      return name;
    }
    if (errno != EEXIST)
      break;
  }
  return std::string();
}

bool is_directory(const std::string &path)
{
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

} // namespace

std::string create_filename(const std::string &name, const std::string &ext)
{
  return name + "." + ext;
}

staged_file::staged_file(std::string path) : path_(std::move(path)) {}

staged_file::~staged_file()
{
  if (stream_.is_open())
    stream_.close();
  if (!temporary_.empty())
    std::remove(temporary_.c_str());
}

bool staged_file::open()
{
  // A directory in the way would make the rename fail only after the other
  // file has taken its place.
  if (!is_directory(path_))
    temporary_ = create_temporary(path_);
  if (!temporary_.empty())
    stream_.open(temporary_, std::ios::out | std::ios::trunc);
  if (!stream_.is_open()) {
    std::fprintf(stderr, "Error creating %s\n", path_.c_str());
    return false;
  }
  return true;
}

bool staged_file::close()
{
  stream_.flush();
  bool failed = stream_.fail();
  stream_.close();
  if (failed || stream_.fail()) {
    std::fprintf(stderr, "Error writing %s\n", path_.c_str());
    return false;
  }
  return true;
}

bool staged_file::commit()
{
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    std::fprintf(stderr, "Error creating %s\n", path_.c_str());
    return false;
  }
  temporary_.clear();
  return true;
}
