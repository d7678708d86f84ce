#include "template_writer.h"

output_buffer::output_buffer(std::ostream &file) : file_(file), area_(1 << 16)
{
  setp(area_.data(), area_.data() + area_.size());
}

std::streamsize output_buffer::xsputn(const char *text, std::streamsize size)
{
  if (size > epptr() - pptr()) {
    if (!drain())
      return 0;
    if (size > epptr() - pptr())
      return file_.write(text, size) ? size : 0;
  }
  std::memcpy(pptr(), text, static_cast<std::size_t>(size));
  pbump(static_cast<int>(size));
  return size;
}

output_buffer::int_type output_buffer::overflow(int_type c)
{
  if (!drain())
    return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof()))
    sputc(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

int output_buffer::sync() { return drain() ? 0 : -1; }

bool output_buffer::drain()
{
  file_.write(pbase(), pptr() - pbase());
  setp(area_.data(), area_.data() + area_.size());
  return static_cast<bool>(file_);
}

// Hands the text straight to the stream's buffer: the formatted-output layer
// (its sentry, its width handling) would be paid for each small piece.  Its
// failure rule is kept: a stream that is not good takes nothing, and a short
// write marks it bad.
void template_writer::put_to_stream(const char *text, std::size_t length)
{
  if (length == 0 || !stream_.good())
    return;
  const std::streamsize size = static_cast<std::streamsize>(length);
  if (stream_.rdbuf()->sputn(text, size) != size)
    stream_.setstate(std::ios::badbit);
}

void template_writer::many_blanks(unsigned int count)
{
  const unsigned int chunk = sizeof spaces - 1;
  for (; count > chunk; count -= chunk)
    put(spaces, chunk);
  put(spaces, count);
}

// Each run of text up to a line break goes out in one piece.
void template_writer::text_lines(const char *text, std::size_t length)
{
  const char *run = text;
  const char *const end = text + length;
  while (run < end) {
    const void *line_break = std::memchr(run, '\n', static_cast<std::size_t>(end - run));
    if (!line_break) {
      put(run, static_cast<std::size_t>(end - run));
      break;
    }
    const char *after = static_cast<const char *>(line_break) + 1;
    put(run, static_cast<std::size_t>(after - run));
    blanks(indent_);
    run = after;
  }
}

void template_writer::value_lines(const std::string &value, unsigned int indent)
{
  std::string::size_type pos = 0;
  std::string::size_type nl;
  while ((nl = value.find('\n', pos)) != std::string::npos) {
    put(value.data() + pos, nl + 1 - pos);
    pos = nl + 1;
    if (pos < value.size())
      blanks(indent);
  }
  put(value.data() + pos, value.size() - pos);
}

void generate_string(const std::string &value, std::ostream &stream, unsigned int indent)
{
  template_writer(stream, indent) << field(value);
}
