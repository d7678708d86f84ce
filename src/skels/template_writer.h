// The one writing mechanism shared by every template class.
//
// A template's generate operation creates a template_writer on its stream and
// indent and then streams its text top to bottom:
//   w << "literal text\n"           every line break is followed by the indent
//   w << field(value)               a field value through generate_string
//   w << field(value, 2)            ... at the indent plus the place's column
//   w.call(this, &T::callback, 2)   a callback at the indent plus the column
// so the indent rule lives here and nowhere else.
#ifndef ARGWRIGHT_TEMPLATE_WRITER_H
#define ARGWRIGHT_TEMPLATE_WRITER_H

#include <ostream>
#include <string>

// Writes a field value: with indent 0 or without a newline the value is written
// unchanged; otherwise every newline that has more text after it is followed
// by the indent as blanks.
void generate_string(const std::string &value, std::ostream &stream, unsigned int indent);

struct template_field {
  const std::string &value;
  unsigned int column;
};

inline template_field field(const std::string &value, unsigned int column = 0)
{
  return template_field{value, column};
}

class template_writer {
public:
  template_writer(std::ostream &stream, unsigned int indent)
      : stream_(stream), indent_(indent), indent_str_(indent, ' ') {}

  // Template text: each newline is followed by the indent blanks.
  template_writer &operator<<(const char *text);
  template_writer &operator<<(const std::string &text) { return *this << text.c_str(); }
  template_writer &operator<<(char c);

  template_writer &operator<<(const template_field &f)
  {
    generate_string(f.value, stream_, indent_ + f.column);
    return *this;
  }

  // A callback place: the template writes nothing for the place itself.
  template <class Template>
  template_writer &call(Template *object,
                        void (Template::*callback)(std::ostream &, unsigned int),
                        unsigned int column = 0)
  {
    (object->*callback)(stream_, indent_ + column);
    return *this;
  }

  // After a place that stands alone on its line: only the indent string.
  template_writer &indent() { stream_ << indent_str_; return *this; }

private:
  std::ostream &stream_;
  unsigned int indent_;
  std::string indent_str_;
};

#endif
