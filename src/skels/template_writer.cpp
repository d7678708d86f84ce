#include "template_writer.h"

#include <cstring>

namespace {

// Hands the text straight to the stream's buffer.  Templates write in very
// many small pieces, and the formatted-output layer (its sentry, its width
// handling) would be paid for each; its failure rule is kept: a stream that
// is not good takes nothing, and a short write marks it bad.
void put(std::ostream &stream, const char *text, std::size_t length)
{
  if (length == 0 || !stream.good())
    return;
  const std::streamsize size = static_cast<std::streamsize>(length);
  if (stream.rdbuf()->sputn(text, size) != size)
    stream.setstate(std::ios::badbit);
}

} // namespace

void generate_string(const std::string &value, std::ostream &stream, unsigned int indent)
{
  if (indent == 0 || value.find('\n') == std::string::npos) {
    put(stream, value.data(), value.size());
    return;
  }
  const std::string indent_str(indent, ' ');
  std::string::size_type pos = 0;
  std::string::size_type nl;
  while ((nl = value.find('\n', pos)) != std::string::npos) {
    put(stream, value.data() + pos, nl + 1 - pos);
    pos = nl + 1;
    if (pos < value.size())
      put(stream, indent_str.data(), indent_str.size());
  }
  put(stream, value.data() + pos, value.size() - pos);
}

// Each run of text up to a line break goes out in one piece, not a character
// at a time.
template_writer &template_writer::operator<<(const char *text)
{
  for (const char *run = text; *run;) {
    const char *line_break = std::strchr(run, '\n');
    if (!line_break) {
      put(stream_, run, std::strlen(run));
      break;
    }
    put(stream_, run, static_cast<std::size_t>(line_break + 1 - run));
    put(stream_, indent_str_.data(), indent_str_.size());
    run = line_break + 1;
  }
  return *this;
}

template_writer &template_writer::operator<<(char c)
{
  put(stream_, &c, 1);
  if (c == '\n')
    put(stream_, indent_str_.data(), indent_str_.size());
  return *this;
}
