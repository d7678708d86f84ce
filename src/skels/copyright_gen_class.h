// Writes the tool's own copyright notice, printed after its version text.
#ifndef ARGWRIGHT_COPYRIGHT_GEN_CLASS_H
#define ARGWRIGHT_COPYRIGHT_GEN_CLASS_H

#include "template_writer.h"

#include <ostream>
#include <string>

class copyright_gen_class {
public:
  copyright_gen_class() {}

  void set_year(const std::string &value) { year = value; }

  void generate_copyright(std::ostream &stream, unsigned int indent) const;

  static void generate_string(const std::string &text, std::ostream &stream, unsigned int indent)
  {
    ::generate_string(text, stream, indent);
  }

private:
  std::string year;
};

#endif
