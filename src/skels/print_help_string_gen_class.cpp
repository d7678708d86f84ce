#include "print_help_string_gen_class.h"

// Shared entries copy from another help array; "0; " ends the array.
void print_help_string_gen_class::generate_print_help_string(std::ostream &stream, unsigned int indent) const
{
  template_writer w(stream, indent);
  if (shared) {
    w << field(target) << "[" << field(index) << "] = ";
    if (last)
      w << "0; ";
    else
      w << field(from) << "[" << field(full_index) << "];";
  } else {
    w << "\"" << field(helpstring) << "\",";
  }
  w << "\n";
}
