#include "c_source_gen_class.h"
#include "template_writer.h"

// Written with the configuration-file parser.
void c_source_gen_class::generate_conf_parser(template_writer &w)
{
  (void)w;
}
