// Checks, after the model is complete, of the names that the generated code
// gets from the tool's settings and from the options.
#ifndef ARGWRIGHT_GEN_NAMES_CHECK_H
#define ARGWRIGHT_GEN_NAMES_CHECK_H

struct generator_settings;

// Reports the first fault (with the option's file and line, or naming the
// setting) and returns false.
bool check_generator_names(const generator_settings &settings);

#endif
