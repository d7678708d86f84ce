// Saves one ordinary option into the dump stream; a line that cannot be
// written sets the dump's error_occurred.
#ifndef ARGWRIGHT_FILE_SAVE_GEN_CLASS_H
#define ARGWRIGHT_FILE_SAVE_GEN_CLASS_H

#include "template_writer.h"

#include <ostream>
#include <string>

class file_save_gen_class {
public:
  file_save_gen_class() {}

  void set_arg(const std::string &text) { arg = text; }
  void set_given(const std::string &text) { given = text; }
  void set_opt_name(const std::string &text) { opt_name = text; }
  void set_values(const std::string &text) { values = text; }

  void generate_file_save(std::ostream &stream, unsigned int indent) const;

  static void generate_string(const std::string &text, std::ostream &stream, unsigned int indent)
  {
    ::generate_string(text, stream, indent);
  }

private:
  std::string arg;
  std::string given;
  std::string opt_name;
  std::string values;
};

#endif
