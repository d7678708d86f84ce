// Output file names and files of the generator.
#ifndef ARGWRIGHT_FILEUTILS_H
#define ARGWRIGHT_FILEUTILS_H

#include <fstream>
#include <string>

// name, a point, ext.
std::string create_filename(const std::string &name, const std::string &ext);

// An output file written under a temporary name in the directory of its
// path, so that a failed run changes no file: the temporary takes the path's
// place only on commit and is removed otherwise.
class staged_file {
public:
  explicit staged_file(std::string path);
  staged_file(const staged_file &) = delete;
  staged_file &operator=(const staged_file &) = delete;
  ~staged_file();

  // Creates the temporary (mode 0666 less the umask); on failure reports
  // "Error creating <path>" on standard error and returns false.
  bool open();
  std::ofstream &stream() { return stream_; }
  // Flushes and closes; on a write error reports "Error writing <path>".
  bool close();
  // Renames the temporary to the path; on failure reports "Error creating
  // <path>".
  bool commit();

private:
  std::string path_;
  std::string temporary_;
  std::ofstream stream_;
};

#endif
