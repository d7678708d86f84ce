// Saves each occurrence of one multiple option into the dump stream; a line
// that cannot be written sets the dump's error_occurred.
#ifndef ARGWRIGHT_FILE_SAVE_MULTIPLE_GEN_CLASS_H
#define ARGWRIGHT_FILE_SAVE_MULTIPLE_GEN_CLASS_H

#include "template_writer.h"

#include <ostream>
#include <string>

class file_save_multiple_gen_class {
public:
  file_save_multiple_gen_class() : has_arg(false) {}

  void set_has_arg(bool on) { has_arg = on; }
  void set_opt_name(const std::string &text) { opt_name = text; }
  void set_opt_var(const std::string &text) { opt_var = text; }
  void set_values(const std::string &text) { values = text; }

  void generate_file_save_multiple(std::ostream &stream, unsigned int indent) const;

  static void generate_string(const std::string &text, std::ostream &stream, unsigned int indent)
  {
    ::generate_string(text, stream, indent);
  }

private:
  bool has_arg;
  std::string opt_name;
  std::string opt_var;
  std::string values;
};

#endif
