// Test helpers of the generator tests: fill the model globals directly and
// build a generator with the tool's default settings.
#ifndef ARGWRIGHT_TEST_MODEL_H
#define ARGWRIGHT_TEST_MODEL_H

#include "generator.h"
#include "model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace test_model {

inline void set_text(char *&field, const char *value)
{
  std::free(field);
  field = value ? strdup(value) : nullptr;
}

inline void reset_model()
{
  argwright_free();
  char **texts[] = {&argwright_version, &argwright_purpose, &argwright_description,
                    &argwright_usage, &argwright_versiontext, &current_section,
                    &current_section_desc, &current_text, &current_args};
  for (char **text : texts)
    set_text(*text, nullptr);
  argwright_package = nullptr;
  argwright_groups.clear();
  argwright_modes.clear();
}

// An option at the end of the list, optional unless made required, with its
// variable name derived.
inline argwright_option *add_option(const char *long_name, char short_name, const char *desc,
                                    int arg_type = ARG_NO)
{
  argwright_option *opt = new argwright_option;
  set_text(opt->long_option, long_name);
  set_text(opt->desc, desc);
  opt->short_option = short_name;
  opt->arg_type = arg_type;
  opt->required = 0;
  if (arg_type == ARG_FLAG)
    opt->flag_status = 0;
  canonize_var(opt);
  argwright_options.push_back(opt);
  return opt;
}

inline void set_default(argwright_option *opt, const char *value)
{
  set_text(opt->default_value, value);
  opt->has_default = 1;
}

inline void set_values(argwright_option *opt, std::initializer_list<const char *> values)
{
  delete opt->accepted_values;
  opt->accepted_values = new AcceptedValues;
  for (const char *value : values)
    opt->accepted_values->insert(value);
}

// The automatic help and version options, at the front as the driver puts them.
inline void add_help_and_version()
{
  argwright_option *version = add_option("version", 'V', "Print version and exit");
  argwright_options.pop_back();
  argwright_option *help = add_option("help", 'h', "Print help and exit");
  argwright_options.pop_back();
  argwright_options.push_front(version);
  argwright_options.push_front(help);
}

// The settings of the generator's constructor; the defaults of the tool.
struct settings {
  const char *func_name = "cmdline_parser";
  const char *arg_struct_name = "argwright_args_info";
  const char *unamed_opts = nullptr;
  const char *file_name = "cmdline";
  const char *header_extension = "h";
  const char *c_extension = "c";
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
  bool no_options = false;
  std::string command_line_text = "argwright test";
  std::string output_dir;
  std::string header_output_dir;
  std::string src_output_dir;
  std::string show_required;
};

inline std::unique_ptr<CmdlineParserCreator> make_generator(const settings &s = settings())
{
  return std::make_unique<CmdlineParserCreator>(
      s.func_name, s.arg_struct_name, s.unamed_opts, s.file_name, s.header_extension,
      s.c_extension, s.long_help, s.no_handle_help, s.no_help, s.no_handle_version,
      s.no_version, s.no_handle_error, s.strict_hidden, s.conf_parser, s.string_parser,
      s.gen_version, s.include_getopt, s.no_options, s.command_line_text, s.output_dir,
      s.header_output_dir, s.src_output_dir, s.show_required);
}

inline std::string read_file(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string fixture_path(const std::string &name)
{
  return std::string(AW_TEST_DATA_DIR) + "/unit/gen_fixtures/" + name;
}

// Every test starts and ends with an empty model.
class ModelTest : public ::testing::Test {
protected:
  void SetUp() override { reset_model(); }
  void TearDown() override { reset_model(); }
};

} // namespace test_model

#endif
