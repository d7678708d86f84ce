// Helpers shared by the reader tests: a clean model between runs and a way
// to read a description from a string with its output captured.
#ifndef ARGWRIGHT_READER_SUPPORT_H
#define ARGWRIGHT_READER_SUPPORT_H

#include <string>
#include <vector>

#include "model.h"

struct read_outcome {
  int result;
  std::string err; // standard error
  std::string out; // standard output
};

// Frees every model global and clears the reader, as at the start of a run.
void reset_reader_and_model();

// Resets, then reads text as a description named file_name (null for
// standard input) and returns yyparse's result with the captured output.
read_outcome read_description(const std::string &text, const char *file_name = nullptr);

// The records of the option list, in list order.
std::vector<argwright_option *> option_records();

std::string fixture_text(const std::string &name);

#endif
