// Puts every global of the option model and of the reading state back to its
// initial state, so that tests do not see each other's model.
#ifndef ARGWRIGHT_MODEL_RESET_H
#define ARGWRIGHT_MODEL_RESET_H

#include "model.h"

#include <cstdlib>

inline void reset_model_globals()
{
  argwright_free();
  for (char **text : {&argwright_version, &argwright_purpose, &argwright_description,
                      &argwright_usage, &argwright_versiontext, &argwright_input_filename,
                      &current_section, &current_section_desc, &current_text, &current_args}) {
    std::free(*text);
    *text = nullptr;
  }
  argwright_groups.clear();
  argwright_modes.clear();
  argwright_count_line = 1;
  default_to_optional = false;
}

#endif
