// Shared helpers of the model tests: a clean model for every test and
// records filled the way the reader fills them.
#ifndef ARGWRIGHT_MODEL_TEST_SUPPORT_H
#define ARGWRIGHT_MODEL_TEST_SUPPORT_H

#include "model.h"
#include "own_cmdline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace model_test {

inline void release_text(char *&text)
{
  free(text);
  text = nullptr;
}

// Puts every global of the model back to its initial state.
inline void reset_model()
{
  argwright_free();
  for (char **text : {&argwright_version, &argwright_purpose, &argwright_description,
                      &argwright_usage, &argwright_versiontext, &argwright_input_filename,
                      &current_section, &current_section_desc, &current_text, &current_args})
    release_text(*text);
  argwright_groups.clear();
  argwright_modes.clear();
  argwright_count_line = 1;
  default_to_optional = false;
  args_info.no_help_given = 0;
  args_info.no_version_given = 0;
}

class ModelTest : public ::testing::Test {
protected:
  void SetUp() override { reset_model(); }
  void TearDown() override { reset_model(); }
};

inline char *dup(const char *text)
{
  return text ? strdup(text) : nullptr;
}

// A record as the reader leaves it before the check: names and description set.
inline argwright_option *reader_option(const char *long_name, char short_name = 0,
                                       const char *desc = "a description")
{
  argwright_option *opt = new argwright_option;
  opt->long_option = dup(long_name);
  opt->short_option = short_name;
  opt->desc = dup(desc);
  return opt;
}

inline AcceptedValues *values_of(std::initializer_list<const char *> values)
{
  AcceptedValues *result = new AcceptedValues;
  for (const char *value : values)
    result->insert(value);
  return result;
}

// Adds a checked record to the list the way the reader does; fails the test
// on a non-zero code.
inline argwright_option *add_checked(argwright_option *opt, bool groupoption = false,
                                     bool modeoption = false)
{
  EXPECT_EQ(CHECK_OK, argwright_check_option(opt, groupoption, modeoption));
  EXPECT_EQ(CHECK_OK, argwright_add_option(opt));
  return opt;
}

} // namespace model_test

#endif
