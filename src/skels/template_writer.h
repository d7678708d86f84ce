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

#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>
#include <typeinfo>
#include <vector>

// A large buffer in front of an output file.  The templates write very many
// small pieces (a few bytes on average); a writer on a stream with this buffer
// copies each piece straight into it, without a virtual call per piece, and
// the file sees few large writes.  Text written to the stream directly lands
// in the same buffer, so the order is kept.
class output_buffer final : public std::streambuf {
public:
  explicit output_buffer(std::ostream &file);
  output_buffer(const output_buffer &) = delete;
  output_buffer &operator=(const output_buffer &) = delete;

  // False when the file took less than the text.
  bool append(const char *text, std::size_t length)
  {
    if (length <= static_cast<std::size_t>(epptr() - pptr())) {
      std::memcpy(pptr(), text, length);
      pbump(static_cast<int>(length));
      return true;
    }
    return xsputn(text, static_cast<std::streamsize>(length)) ==
           static_cast<std::streamsize>(length);
  }

protected:
  std::streamsize xsputn(const char *text, std::streamsize size) override;
  int_type overflow(int_type c) override;
  int sync() override;

private:
  bool drain();

  std::ostream &file_;
  std::vector<char> area_;
};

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
      : stream_(stream), buffer_(buffer_of(stream)), indent_(indent) {}

  // Template text: each newline is followed by the indent blanks.  Inline, so
  // that a literal's length and its lack of a line break are known where it
  // is written.
  template_writer &operator<<(const char *text)
  {
    text_piece(text, std::strlen(text));
    return *this;
  }
  template_writer &operator<<(const std::string &text)
  {
    text_piece(text.data(), text.size());
    return *this;
  }
  template_writer &operator<<(char c)
  {
    put(&c, 1);
    if (c == '\n')
      blanks(indent_);
    return *this;
  }

  template_writer &operator<<(const template_field &f)
  {
    const unsigned int indent = indent_ + f.column;
    if (indent == 0 || std::memchr(f.value.data(), '\n', f.value.size()) == nullptr)
      put(f.value.data(), f.value.size());
    else
      value_lines(f.value, indent);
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
  template_writer &indent()
  {
    blanks(indent_);
    return *this;
  }

private:
  // A writer is made for each small template, so this is cheaper than a
  // dynamic_cast: the buffer class is final.
  static output_buffer *buffer_of(std::ostream &stream)
  {
    std::streambuf *buffer = stream.rdbuf();
    return buffer && typeid(*buffer) == typeid(output_buffer) ? static_cast<output_buffer *>(buffer)
                                                              : nullptr;
  }

  void text_piece(const char *text, std::size_t length)
  {
    if (indent_ == 0 || std::memchr(text, '\n', length) == nullptr)
      put(text, length);
    else
      text_lines(text, length);
  }

  void put(const char *text, std::size_t length)
  {
    if (buffer_) {
      if (!buffer_->append(text, length))
        stream_.setstate(std::ios::badbit);
    } else {
      put_to_stream(text, length);
    }
  }

  void blanks(unsigned int count)
  {
    if (count <= sizeof spaces - 1)
      put(spaces, count);
    else
      many_blanks(count);
  }

  void put_to_stream(const char *text, std::size_t length);
  void text_lines(const char *text, std::size_t length);
  void value_lines(const std::string &value, unsigned int indent);
  void many_blanks(unsigned int count);

  static constexpr char spaces[] = "                                ";

  std::ostream &stream_;
  output_buffer *buffer_;
  unsigned int indent_;
};

#endif
