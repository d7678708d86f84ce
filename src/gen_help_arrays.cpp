// The generated help arrays and each option's index into the largest of them.
#include "generator.h"
#include "init_args_info_gen_class.h"
#include "model_c_code.h"
#include "print_help_string_gen_class.h"
#include "template_writer.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

void CmdlineParserCreator::generate_literal_help_rows(std::ostream &stream, unsigned int indent,
                                                      const help_entries &entries)
{
  print_help_string_gen_class row;
  for (const std::string *entry : entries) {
    row.set_helpstring(c_literal_body(*entry));
    row.generate_print_help_string(stream, indent);
  }
}

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream, unsigned int indent)
{
  const help_entries &plain = help_list_of(false, false).entries;
  if (has_hidden || has_details) {
    // Without details the detailed list is the full list.
    const help_entries &detailed = help_list_of(true, true).entries;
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
  const help_entries &full = help_list_of(true, false).entries;
  if (has_details) {
    const help_entries &detailed = help_list_of(true, true).entries;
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
  generate_literal_help_rows(stream, indent, help_list_of(true, true).entries);
}

// Each target entry is copied from the first equal source entry after the
// last one copied.  An entry that has no such partner (a section heading that
// a hidden option shifts, for instance) is assigned its own text, so that the
// smaller array never loses lines.  The source positions of each text are
// looked up, not searched for, and passed over once: the walk stays linear.
void CmdlineParserCreator::generate_help_option_print_from_lists(
    std::ostream &stream, unsigned int indent, const help_entries &source,
    const help_entries &target, const std::string &target_name,
    const std::string &source_name)
{
  // Per text its earliest source position not passed yet (and its last one,
  // while linking); each position links to the next one of the same text.
  const unsigned int none = static_cast<unsigned int>(-1);
  struct text_positions {
    unsigned int next;
    unsigned int last;
  };
  std::unordered_map<std::string_view, text_positions> positions;
  positions.reserve(source.size());
  std::vector<unsigned int> next_same(source.size(), none);
  unsigned int position = 0;
  for (const std::string *entry : source) {
    auto seen = positions.emplace(*entry, text_positions{position, position});
    if (!seen.second)
      next_same[std::exchange(seen.first->second.last, position)] = position;
    ++position;
  }

  print_help_string_gen_class row;
  row.set_target(target_name);
  row.set_from(source_name);
  row.set_shared(true);

  unsigned int i = 0;
  unsigned int j = 0;
  for (const std::string *entry : target) {
    unsigned int k = none;
    auto text = positions.find(*entry);
    if (text != positions.end()) {
      unsigned int &next = text->second.next;
      while (next != none && next < j)
        next = next_same[next];
      k = next;
      if (k != none)
        next = next_same[k];
    }
    if (k != none) {
      row.set_index(std::to_string(i));
      row.set_full_index(std::to_string(k));
      row.generate_print_help_string(stream, indent);
      j = k + 1;
    } else {
      template_writer w(stream, indent);
      w << target_name << "[" << std::to_string(i) << "] = \"" << field(c_literal_body(*entry)) << "\";\n";
    }
    ++i;
  }

  row.set_index(std::to_string(i));
  row.set_last(true);
  row.generate_print_help_string(stream, indent);
  set_help_string_num(std::to_string(i + 1));
}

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
  const std::vector<unsigned int> &option_line =
      help_list_of(include_hidden, include_details).option_line;

  init_args_info_gen_class init;
  init.set_help_strings(array_name);
  auto line = option_line.begin();
  for (const argwright_option *opt : argwright_options) {
    init.set_var_arg(opt->var_name);
    init.set_num(std::to_string(*line++));
    init.set_multiple(opt->multiple);
    init.set_min(opt->multiple_min ? c_bound_constant(opt->multiple_min) : "0");
    init.set_max(opt->multiple_max ? c_bound_constant(opt->multiple_max) : "0");
    init.generate_init_args_info(stream, indent);
  }
}
