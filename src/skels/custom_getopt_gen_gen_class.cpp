#include "custom_getopt_gen_gen_class.h"
#include "template_writer.h"

// Placeholder until the embedded scanner's text is written.
void custom_getopt_gen_gen_class::generate_custom_getopt_gen(std::ostream &stream, unsigned int indent)
{
  template_writer w(stream, indent);
  w << "/* embedded scanner not yet available */\n";
}
