// The generated help arrays and each option's index into the largest of them.
#include "generator.h"
#include "model_c_code.h"
#include "init_args_info_gen_class.h"
#include "print_help_string_gen_class.h"
#include "template_writer.h"

#include <string>

void CmdlineParserCreator::generate_literal_help_rows(std::ostream &stream, unsigned int indent,
                                                      const std::list<std::string> &entries)
{
  print_help_string_gen_class row;
  for (const std::string &entry : entries) {
    row.set_helpstring(c_literal_body(entry));
    row.generate_print_help_string(stream, indent);
  }
}

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream, unsigned int indent)
{
  const std::list<std::string> plain = generate_help_option_list(false, false);
  if (has_hidden || has_details) {
    // Without details the detailed list is the full list.
    const std::list<std::string> detailed = generate_help_option_list(true, true);
    generate_help_option_print_from_lists(stream, indent, detailed, plain, args_info + "_help",
                                          args_info + (has_details ? "_detailed_help"
                                                                   : "_full_help"));
  } else {
    generate_literal_help_rows(stream, indent, plain);
  }
}

void CmdlineParserCreator::generate_full_help_option_print(std::ostream &stream,
                                                           unsigned int indent)
{
  const std::list<std::string> full = generate_help_option_list(true, false);
  if (has_details) {
    const std::list<std::string> detailed = generate_help_option_list(true, true);
    generate_help_option_print_from_lists(stream, indent, detailed, full,
                                          args_info + "_full_help",
                                          args_info + "_detailed_help");
  } else {
    generate_literal_help_rows(stream, indent, full);
  }
}

void CmdlineParserCreator::generate_detailed_help_option_print(std::ostream &stream,
                                                               unsigned int indent)
{
  generate_literal_help_rows(stream, indent, generate_help_option_list(true, true));
}

// Each target entry is copied from the first equal source entry after the
// last one copied.  An entry that has no such partner (a section heading that
// a hidden option shifts, for instance) is assigned its own text, so that the
// smaller array never loses lines.
void CmdlineParserCreator::generate_help_option_print_from_lists(
    std::ostream &stream, unsigned int indent, const std::list<std::string> &source,
    const std::list<std::string> &target, const std::string &target_name,
    const std::string &source_name)
{
  print_help_string_gen_class row;
  row.set_target(target_name);
  row.set_from(source_name);
  row.set_shared(true);

  unsigned int i = 0;
  unsigned int j = 0;
  auto from = source.begin();
  for (const std::string &entry : target) {
    unsigned int k = j;
    auto match = from;
    while (match != source.end() && *match != entry) {
      ++match;
      ++k;
    }
    if (match != source.end()) {
      row.set_index(std::to_string(i));
      row.set_full_index(std::to_string(k));
      row.generate_print_help_string(stream, indent);
      from = std::next(match);
      j = k + 1;
    } else {
      template_writer w(stream, indent);
      w << target_name << "[" << std::to_string(i) << "] = \"" << field(c_literal_body(entry)) << "\";\n";
    }
    ++i;
  }

  row.set_index(std::to_string(i));
  row.set_last(true);
  row.generate_print_help_string(stream, indent);
  set_help_string_num(std::to_string(i + 1));
}

namespace {

// Walks the options as the help list of the largest array does, counting its
// entries, so that each option learns the index of its own line.
class help_index_counter {
public:
  help_index_counter(bool include_hidden, bool include_details)
      : include_hidden_(include_hidden), include_details_(include_details) {}

  // Counts the entries before the option's line and returns the line's index.
  unsigned int before(const argwright_option *opt)
  {
    if (opt->section && differs(last_section_, opt->section) &&
        (listed(opt) || opt->text_before || opt->text_after)) {
      last_section_ = opt->section;
      count_ += opt->section_desc ? 2 : 1;
    }
    if (opt->group_name && differs(last_group_, opt->group_name)) {
      last_group_ = opt->group_name;
      ++count_;
    }
    if (opt->mode_name && differs(last_mode_, opt->mode_name)) {
      last_mode_ = opt->mode_name;
      ++count_;
    }
    if (opt->text_before)
      ++count_;
    return count_;
  }

  // Counts the option's line and what follows it.
  void after(const argwright_option *opt)
  {
    if (listed(opt)) {
      ++count_;
      if (opt->details && include_details_)
        ++count_;
    }
    if (opt->text_after)
      ++count_;
  }

private:
  bool listed(const argwright_option *opt) const { return !opt->hidden || include_hidden_; }

  static bool differs(const char *last, const char *current)
  {
    return !last || std::string(last) != current;
  }

  bool include_hidden_;
  bool include_details_;
  unsigned int count_ = 0;
  const char *last_section_ = nullptr;
  const char *last_group_ = nullptr;
  const char *last_mode_ = nullptr;
};

} // namespace

void CmdlineParserCreator::generate_init_args_info(std::ostream &stream, unsigned int indent)
{
  // The largest array present is the literal table that the indices name.
  std::string array_name = args_info + "_help";
  bool include_hidden = false;
  bool include_details = false;
  if (has_details) {
    array_name = args_info + "_detailed_help";
    include_hidden = include_details = true;
  } else if (has_hidden) {
    array_name = args_info + "_full_help";
    include_hidden = true;
  }
  if (strict_hidden)
    include_hidden = false;

  help_index_counter counter(include_hidden, include_details);
  init_args_info_gen_class init;
  init.set_help_strings(array_name);
  for (const argwright_option *opt : argwright_options) {
    init.set_var_arg(opt->var_name);
    init.set_num(std::to_string(counter.before(opt)));
    init.set_multiple(opt->multiple);
    init.set_min(opt->multiple_min ? c_bound_constant(opt->multiple_min) : "0");
    init.set_max(opt->multiple_max ? c_bound_constant(opt->multiple_max) : "0");
    init.generate_init_args_info(stream, indent);
    counter.after(opt);
  }
}
