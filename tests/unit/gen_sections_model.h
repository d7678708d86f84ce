// Test helpers for the generator's source sections: a small option model that
// owns its records and texts and empties the model globals when it goes, and
// a generator built with the driver's defaults.
#ifndef ARGWRIGHT_GEN_SECTIONS_MODEL_H
#define ARGWRIGHT_GEN_SECTIONS_MODEL_H

#include "generator.h"
#include "generator_settings.h"
#include "model.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

class test_model {
public:
  test_model() { reset_globals(); }
  ~test_model() { reset_globals(); }
  test_model(const test_model &) = delete;
  test_model &operator=(const test_model &) = delete;

  // Adds an option (0 for no short letter) with its variable name derived as
  // the driver does.
  argwright_option &option(const char *long_name, char short_name, int arg_type,
                           const char *desc = "Some option")
  {
    records_.emplace_back();
    argwright_option &opt = records_.back();
    opt.long_option = text(long_name);
    opt.short_option = short_name;
    opt.arg_type = arg_type;
    opt.desc = text(desc);
    std::string var = long_name;
    for (char &c : var)
      if (c == '.' || c == '-')
        c = '_';
    opt.var_name = text(var);
    opt.required = 0;
    if (arg_type == ARG_FLAG)
      opt.flag_status = 0;
    argwright_options.push_back(&opt);
    return opt;
  }

  // The automatic options as the driver adds them.
  void automatic_options(bool with_full_help = false, bool with_detailed_help = false)
  {
    option("help", 'h', ARG_NO, "Print help and exit");
    if (with_detailed_help)
      option("detailed-help", 0, ARG_NO,
             "Print help, including all details and hidden options, and exit");
    if (with_full_help)
      option("full-help", 0, ARG_NO, "Print help, including hidden options, and exit");
    option("version", 'V', ARG_NO, "Print version and exit");
  }

  void set_default(argwright_option &opt, const char *value)
  {
    opt.default_value = text(value);
    opt.has_default = 1;
  }

  void set_values(argwright_option &opt, std::initializer_list<const char *> values)
  {
    accepted_.emplace_back();
    for (const char *v : values)
      accepted_.back().insert(v);
    opt.accepted_values = &accepted_.back();
  }

  void set_multiple(argwright_option &opt, const char *min = nullptr, const char *max = nullptr)
  {
    opt.multiple = true;
    opt.multiple_min = min ? text(min) : nullptr;
    opt.multiple_max = max ? text(max) : nullptr;
  }

  void group(const char *name, bool required = false, const char *desc = "")
  {
    argwright_groups.emplace(name, Group(desc, required));
  }

  void mode(const char *name, const char *desc = "")
  {
    argwright_modes.emplace(name, Mode(desc));
  }

  void package(const char *name, const char *version)
  {
    argwright_package = text(name);
    argwright_version = text(version);
  }

  // An owned copy of a text, for the record's fields.
  char *text(const std::string &value)
  {
    texts_.push_back(value);
    return &texts_.back()[0];
  }

private:
  static void reset_globals()
  {
    argwright_options.clear();
    argwright_groups.clear();
    argwright_modes.clear();
    argwright_package = nullptr;
    argwright_version = nullptr;
  }

  std::deque<argwright_option> records_;
  std::deque<AcceptedValues> accepted_;
  std::deque<std::string> texts_;
};

// The generator, with access to the template fields that sections set.
class section_probe : public CmdlineParserCreator {
public:
  explicit section_probe(const generator_settings &s)
      : CmdlineParserCreator(s)
  {
  }

  const std::string &help_size() const { return help_string_num; }
  bool question_mark_branch() const { return handle_question_mark; }
};

// What one section writes at the given indent.
template <class Section>
std::string section_text(section_probe &gen, Section section, unsigned int indent)
{
  std::ostringstream out;
  (gen.*section)(out, indent);
  return out.str();
}

// Lines joined by line breaks, so that blanks at line ends stay visible.
inline std::string lines(std::initializer_list<const char *> parts)
{
  std::string text;
  bool first = true;
  for (const char *part : parts) {
    if (!first)
      text += "\n";
    text += part;
    first = false;
  }
  return text;
}

#endif
