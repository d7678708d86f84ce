// Shared helpers of the model tests: a clean model for every test and
// records filled the way the reader fills them.
#ifndef ARGWRIGHT_MODEL_TEST_SUPPORT_H
#define ARGWRIGHT_MODEL_TEST_SUPPORT_H

#include "model.h"
#include "model_reset.h"
#include "generator_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace model_test {

inline void reset_model() { reset_model_globals(); }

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
                                     bool modeoption = false,
                                     const generator_settings &settings = generator_settings())
{
  EXPECT_EQ(CHECK_OK, argwright_check_option(opt, groupoption, modeoption, settings));
  EXPECT_EQ(CHECK_OK, argwright_add_option(opt));
  return opt;
}

} // namespace model_test

#endif
