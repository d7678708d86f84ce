// Names turned into C identifiers and file names, and free text turned into
// the body of a C string literal.
#ifndef ARGWRIGHT_NAMES_H
#define ARGWRIGHT_NAMES_H

#include <string>

// `.`, `-` and `/` become `_`.
std::string canonize_names(const std::string &name);
// `.`, `-`, blank and `/` become `_`.
std::string canonize_name(const std::string &name);
// `-` becomes "MINUS_", `+` becomes "PLUS_".
std::string canonize_enum(const std::string &name);
// The part after the last `/` (or, without one, after the last backslash).
std::string strip_path(const std::string &path);
std::string to_upper(const std::string &text);
// Appends text to out with line breaks as backslash-n and lines broken before
// column 80; continuation lines start with from + second_indent blanks.
void wrap_cstr(std::string &out, unsigned int from, unsigned int second_indent,
               const std::string &text);
// The same as a new text.
std::string wrapped(const std::string &text, unsigned int from, unsigned int second_indent);

// A model text that may be absent, as a string (absent gives empty).
inline std::string str_or_empty(const char *text) { return text ? text : ""; }

#endif
