// The driver's small output functions: the show texts and the line after
// the tool's own help. (print_copyright lives with main: it needs the
// template libraries, which this library does not link.)
#ifndef ARGWRIGHT_DRIVER_OUTPUT_H
#define ARGWRIGHT_DRIVER_OUTPUT_H

#include <string>

// Writes text on standard output with the escapes \n and \" turned back into
// a line break and a double quote, then a line break.
void output_formatted_string(const std::string &text);
void print_reportbugs();

#endif
