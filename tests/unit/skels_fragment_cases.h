// Table-driven checks of fragment templates: each row fills a template,
// writes it at an indent and compares the exact text.
#ifndef ARGWRIGHT_SKELS_FRAGMENT_CASES_H
#define ARGWRIGHT_SKELS_FRAGMENT_CASES_H

#include <gtest/gtest.h>
#include <sstream>

template <class Template>
struct fragment_case {
  const char *label;
  unsigned int indent;
  void (*fill)(Template &);
  const char *expected;
};

template <class Template, class Generate>
void expect_texts(const fragment_case<Template> *cases, size_t count, Generate generate)
{
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(cases[i].label);
    Template t;
    cases[i].fill(t);
    std::ostringstream out;
    (t.*generate)(out, cases[i].indent);
    EXPECT_EQ(cases[i].expected, out.str());
  }
}

#endif
