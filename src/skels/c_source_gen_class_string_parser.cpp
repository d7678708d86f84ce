#include "c_source_gen_class.h"
#include "template_writer.h"

// Written with the string parser.
void c_source_gen_class::generate_string_parser_text(template_writer &w)
{
  (void)w;
}
