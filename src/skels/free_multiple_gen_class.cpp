#include "free_multiple_gen_class.h"

// Only the untyped form resets the array pointer; the string form's
// release function takes the array by address.
void free_multiple_gen_class::generate_free_multiple(std::ostream &stream, unsigned int indent) const
{
  template_writer w(stream, indent);
  if (has_string_type) {
    w << "free_multiple_string_field (" << field(structure) << "->" << field(opt_var)
      << "_given, &(" << field(structure) << "->" << field(opt_var) << "_arg), &("
      << field(structure) << "->" << field(opt_var) << "_orig));\n";
  } else {
    w << "free_multiple_field (" << field(structure) << "->" << field(opt_var)
      << "_given, (void *)(" << field(structure) << "->" << field(opt_var) << "_arg), &("
      << field(structure) << "->" << field(opt_var) << "_orig));\n";
    w << field(structure) << "->" << field(opt_var) << "_arg = 0;\n";
  }
}
