// Writes the embedded long-option scanner into a generated source.
#ifndef ARGWRIGHT_CUSTOM_GETOPT_GEN_GEN_CLASS_H
#define ARGWRIGHT_CUSTOM_GETOPT_GEN_GEN_CLASS_H

#include <ostream>
#include <string>

class custom_getopt_gen_gen_class {
public:
  custom_getopt_gen_gen_class() {}

  void generate_custom_getopt_gen(std::ostream &stream, unsigned int indent);
};

#endif
