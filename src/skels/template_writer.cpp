#include "template_writer.h"

#include <cstring>

void generate_string(const std::string &value, std::ostream &stream, unsigned int indent)
{
  if (indent == 0 || value.find('\n') == std::string::npos) {
    stream << value;
    return;
  }
  const std::string indent_str(indent, ' ');
  std::string::size_type pos = 0;
  std::string::size_type nl;
  while ((nl = value.find('\n', pos)) != std::string::npos) {
    stream.write(value.data() + pos, static_cast<std::streamsize>(nl + 1 - pos));
    pos = nl + 1;
    if (pos < value.size())
      stream << indent_str;
  }
  stream.write(value.data() + pos, static_cast<std::streamsize>(value.size() - pos));
}

// Each run of text up to a line break goes out in one write: the stream's
// per-call cost would otherwise be paid for every character.
template_writer &template_writer::operator<<(const char *text)
{
  for (const char *run = text; *run;) {
    const char *line_break = std::strchr(run, '\n');
    if (!line_break) {
      stream_.write(run, static_cast<std::streamsize>(std::strlen(run)));
      break;
    }
    stream_.write(run, line_break + 1 - run);
    stream_ << indent_str_;
    run = line_break + 1;
  }
  return *this;
}

template_writer &template_writer::operator<<(char c)
{
  stream_.put(c);
  if (c == '\n')
    stream_ << indent_str_;
  return *this;
}
