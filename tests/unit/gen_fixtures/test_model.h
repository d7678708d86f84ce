// Test helpers of the generator tests: fill the model globals directly and
// build a generator with the tool's default settings.
#ifndef ARGWRIGHT_TEST_MODEL_H
#define ARGWRIGHT_TEST_MODEL_H

#include "generator.h"
#include "generator_settings.h"
#include "model.h"
#include "../model_reset.h"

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

inline void reset_model() { reset_model_globals(); }

// An option, optional unless made required, with its variable name derived.
inline argwright_option *make_option(const char *long_name, char short_name, const char *desc,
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
  return opt;
}

// The same at the end of the list.
inline argwright_option *add_option(const char *long_name, char short_name, const char *desc,
                                    int arg_type = ARG_NO)
{
  argwright_option *opt = make_option(long_name, short_name, desc, arg_type);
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
  argwright_options.push_front(make_option("version", 'V', "Print version and exit"));
  argwright_options.push_front(make_option("help", 'h', "Print help and exit"));
}

using settings = generator_settings;

inline std::unique_ptr<CmdlineParserCreator> make_generator(const settings &s = settings())
{
  return std::make_unique<CmdlineParserCreator>(s);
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
