#include "generator.h"
#include "model_c_code.h"

#include "build_settings.h"
#include "exit_failure_gen_class.h"
#include "fileutils.h"
#include "names.h"
#include "template_writer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

// A defined package or version between double quotes, else the bare macro.
std::string quoted_or(const char *text, const char *fallback)
{
  return text ? "\"" + c_literal_body(text) + "\"" : fallback;
}

// dir/path, or path alone when no directory was asked for.
std::string output_path(const std::string &dir, const std::string &fallback_dir,
                        const std::string &path)
{
  if (!dir.empty())
    return dir + "/" + path;
  if (!fallback_dir.empty())
    return fallback_dir + "/" + path;
  return path;
}

// Writes the file at path with one of the two templates; 0 or 1.
template <class Generate>
int write_output_file(const std::string &path, Generate generate)
{
  std::unique_ptr<std::ofstream> file = open_fstream(path);
  if (!file)
    return 1;
  {
    output_buffer buffer(*file);
    std::ostream stream(&buffer);
    generate(stream);
    if (!stream.flush())
      file->setstate(std::ios::badbit);
  }
  return close_fstream(std::move(file), path);
}

} // namespace

void generator_bug(int place)
{
  std::fprintf(stderr, "argwright: bug found in %s:%d!!\n", "pk", place);
  std::abort();
}

CmdlineParserCreator::CmdlineParserCreator(
    const char *func_name, const char *arg_struct_name, const char *unamed_opts,
    const char *file_name, const char *header_extension, const char *c_extension,
    bool long_help, bool no_handle_help, bool no_help, bool no_handle_version,
    bool no_version, bool no_handle_error, bool strict_hidden, bool conf_parser,
    bool string_parser, bool gen_version, bool include_getopt, bool /*no_options*/,
    const std::string &command_line_text, const std::string &output_dir,
    const std::string &header_output_dir, const std::string &src_output_dir,
    const std::string &show_required)
    : parser_function_name(canonize_names(str_or_empty(func_name))),
      file_name(str_or_empty(file_name)),
      arg_struct_name(str_or_empty(arg_struct_name)),
      header_file_path(create_filename(this->file_name, str_or_empty(header_extension))),
      c_file_path(create_filename(this->file_name, str_or_empty(c_extension))),
      output_dir(output_dir),
      header_output_dir(header_output_dir),
      src_output_dir(src_output_dir),
      command_line_text(command_line_text),
      show_required(show_required),
      long_help(long_help),
      no_handle_help(no_handle_help),
      no_help(no_help),
      no_handle_version(no_handle_version),
      no_version(no_version),
      no_handle_error(no_handle_error),
      strict_hidden(strict_hidden),
      gen_conf_parser(conf_parser),
      gen_string_parser(string_parser),
      gen_version(gen_version),
      gen_strdup(false)
{
  if (unamed_opts)
    this->unamed_opts = unamed_opts;
  gen_strdup = this->unamed_opts || gen_conf_parser || gen_string_parser ||
               !argwright_options.empty();

  const std::string header_ext = str_or_empty(header_extension);
  header_gen_class::set_header_file_ext(header_ext);
  c_source_gen_class::set_header_file_ext(header_ext);
  set_source_fields(include_getopt);
  set_header_fields();
  set_has_arg_types();
}

CmdlineParserCreator::~CmdlineParserCreator() = default;

void CmdlineParserCreator::set_source_fields(bool include_getopt)
{
  const std::string macro_stem = to_upper(parser_function_name);
  c_source_gen_class::set_package_var_name(macro_stem + "_PACKAGE");
  c_source_gen_class::set_version_var_name(macro_stem + "_VERSION");
  c_source_gen_class::set_args_info(arg_struct_name);
  // Decided by the branches, not by the description: an unused static
  // update_arg would break warning-free builds.
  set_no_options(!branches_call_update_arg());
  c_source_gen_class::set_generate_string_parser(gen_string_parser);
  set_command_line(c_comment_text(command_line_text));
  if (gen_version)
    c_source_gen_class::set_generator_version("version " ARGWRIGHT_RELEASE);
  c_source_gen_class::set_parser_name(parser_function_name);
  set_source_name(file_name);

  exit_failure_gen_class exit_failure;
  exit_failure.set_parser_name(c_source_gen_class::parser_name);
  exit_failure.set_handle_error(!no_handle_error);
  std::ostringstream exit_text;
  exit_failure.generate_exit_failure(exit_text, 0);
  set_final_exit(exit_text.str());

  set_conf_parser(gen_conf_parser);
  set_cmd_list(gen_conf_parser || gen_string_parser);
  set_include_getopt(include_getopt);
  set_do_generate_strdup(gen_strdup);
  set_check_possible_values(has_values());
  set_multiple_token_functions(has_multiple_options_with_type());
  set_multiple_options_with_default(has_multiple_options_with_default());
  set_multiple_options(has_multiple_options());
  set_single_options(has_single_options());
  set_multiple_options_string(has_multiple_options_string());
  set_multiple_options_all_string(has_multiple_options_all_string());
  set_has_typed_options(has_options_with_type());
  set_has_modes(has_options_with_mode());
  set_handle_unamed(unamed_opts.has_value());
  set_check_required_options(has_required() || has_dependencies() || has_multiple_options());
  set_purpose(c_literal_body(generate_purpose()));
  set_description(c_literal_body(generate_description()));
  set_versiontext(c_literal_body(generate_versiontext()));
  set_no_package(argwright_package == nullptr);
  c_source_gen_class::set_has_hidden(!strict_hidden && has_hidden_options());
  c_source_gen_class::set_has_details(has_options_with_details(strict_hidden));
}

void CmdlineParserCreator::set_header_fields()
{
  const std::string base_name = strip_path(file_name);
  const std::string macro_stem = to_upper(parser_function_name);
  set_header_file_name(base_name);
  if (gen_version)
    header_gen_class::set_generator_version("version " ARGWRIGHT_RELEASE);
  set_ifndefname(canonize_names(to_upper(base_name)));
  header_gen_class::set_parser_name(parser_function_name);
  header_gen_class::set_package_var_name(macro_stem + "_PACKAGE");
  header_gen_class::set_version_var_name(macro_stem + "_VERSION");
  header_gen_class::set_args_info(arg_struct_name);
  set_package_var_val(quoted_or(argwright_package, "PACKAGE"));
  set_version_var_val(quoted_or(argwright_version, "VERSION"));
  set_generate_config_parser(gen_conf_parser);
  header_gen_class::set_generate_string_parser(gen_string_parser);
  header_gen_class::set_has_hidden(c_source_gen_class::has_hidden);
  header_gen_class::set_has_details(c_source_gen_class::has_details);
}

void CmdlineParserCreator::set_has_arg_types()
{
  typedef void (c_source_gen_class::*flag_setter)(bool);
  static const flag_setter setters[11] = {
      nullptr,
      &c_source_gen_class::set_has_arg_flag,
      &c_source_gen_class::set_has_arg_string,
      &c_source_gen_class::set_has_arg_int,
      &c_source_gen_class::set_has_arg_short,
      &c_source_gen_class::set_has_arg_long,
      &c_source_gen_class::set_has_arg_float,
      &c_source_gen_class::set_has_arg_double,
      &c_source_gen_class::set_has_arg_longdouble,
      &c_source_gen_class::set_has_arg_longlong,
      &c_source_gen_class::set_has_arg_enum,
  };
  for (flag_setter setter : setters)
    if (setter)
      (this->*setter)(false);
  for (const argwright_option *opt : argwright_options) {
    if (opt->arg_type < ARG_NO || opt->arg_type > ARG_ENUM)
      generator_bug(345);
    if (setters[opt->arg_type])
      (this->*setters[opt->arg_type])(true);
  }
}

int CmdlineParserCreator::generate()
{
  int result = generate_header_file();
  if (result != 0)
    return result;
  return generate_source();
}

int CmdlineParserCreator::generate_header_file()
{
  if (argwright_options.empty()) {
    std::fprintf(stderr, "argwright: none option given\n");
    return 1;
  }
  return write_output_file(output_path(header_output_dir, output_dir, header_file_path),
                           [this](std::ostream &stream) { generate_header(stream, 0); });
}

int CmdlineParserCreator::generate_source()
{
  set_usage_string(c_literal_body(generate_usage_string(true)));
  set_getopt_string(generate_getopt_string());
  return write_output_file(output_path(src_output_dir, output_dir, c_file_path),
                           [this](std::ostream &stream) { generate_c_source(stream, 0); });
}

void CmdlineParserCreator::generateBreak(std::ostream &stream, unsigned int indent)
{
  stream << "\n" << std::string(indent, ' ') << "break;";
}
