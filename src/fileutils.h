// Output file names and streams of the generator.
#ifndef ARGWRIGHT_FILEUTILS_H
#define ARGWRIGHT_FILEUTILS_H

#include <fstream>
#include <memory>
#include <string>

// name, a point, ext.
std::string create_filename(const std::string &name, const std::string &ext);

// Opens path for writing (created or truncated).  On failure reports
// "Error creating <path>" on standard error and returns null.
std::unique_ptr<std::ofstream> open_fstream(const std::string &path);

// Flushes and closes the stream; on a write error reports
// "Error writing <path>" on standard error.  Returns 0 or 1.
int close_fstream(std::unique_ptr<std::ofstream> stream, const std::string &path);

#endif
