// The tool's settings as one value: the driver fills it from its own command
// line; the option check, the name checks and the generator read it.  The
// defaults are those of the tool's own options.
#ifndef ARGWRIGHT_GENERATOR_SETTINGS_H
#define ARGWRIGHT_GENERATOR_SETTINGS_H

#include "names.h"

#include <optional>
#include <string>

struct generator_settings {
  // --func-name as given (for messages) and as the generated code's names
  // begin (canonized); set both through set_func_name.
  std::string func_name = "cmdline_parser";
  std::string parser_name = "cmdline_parser";
  std::string arg_struct_name = "argwright_args_info";
  std::string file_name = "cmdline";
  std::string header_extension = "h";
  std::string c_extension = "c";
  // Absent: non-option arguments are not kept.
  std::optional<std::string> unamed_opts;
  std::string show_required;
  std::optional<std::string> set_package;
  std::optional<std::string> set_version;
  std::string command_line_text;
  std::string output_dir;
  std::string header_output_dir;
  std::string src_output_dir;
  bool long_help = false;
  bool no_handle_help = false;
  bool no_help = false;
  bool no_handle_version = false;
  bool no_version = false;
  bool no_handle_error = false;
  bool strict_hidden = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_version = true;
  bool include_getopt = false;

  void set_func_name(const std::string &name)
  {
    func_name = name;
    parser_name = canonize_names(name);
  }
};

#endif
