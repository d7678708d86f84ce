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
// at a time; the text is measured once.
template_writer &template_writer::operator<<(const char *text)
{
  const char *run = text;
  const char *const end = text + std::strlen(text);
  while (run < end) {
    const void *line_break = std::memchr(run, '\n', static_cast<std::size_t>(end - run));
    if (!line_break) {
      put(stream_, run, static_cast<std::size_t>(end - run));
      break;
    }
    const char *after = static_cast<const char *>(line_break) + 1;
    put(stream_, run, static_cast<std::size_t>(after - run));
    put(stream_, indent_str_.data(), indent_str_.size());
    run = after;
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
