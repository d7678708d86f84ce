// Writes the counter member of one group or mode; the caller ends the line.
#ifndef ARGWRIGHT_GROUP_COUNTER_GEN_CLASS_H
#define ARGWRIGHT_GROUP_COUNTER_GEN_CLASS_H

#include "template_writer.h"

#include <ostream>
#include <string>

class group_counter_gen_class {
public:
  group_counter_gen_class() {}

  void set_group_name(const std::string &value) { group_name = value; }
  void set_name(const std::string &value) { name = value; }

  void generate_group_counter(std::ostream &stream, unsigned int indent) const;

  static void generate_string(const std::string &text, std::ostream &stream, unsigned int indent)
  {
    ::generate_string(text, stream, indent);
  }

private:
  std::string group_name;
  std::string name;
};

#endif
