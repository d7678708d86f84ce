/* prog FILE ARGS...: parses ARGS with the parser of fuzz/reload.awd
   (generated with --no-handle-error), saves the options into FILE, parses
   FILE with the configuration-file parser into a fresh structure and
   compares the two member by member. Every difference is named on standard
   error. The status tells the outcome:
     0   saved, reloaded, every member the same
     10  ARGS rejected: nothing to compare
     11  the save failed, and some value holds what no line can carry
     12  the save failed although every value could be saved
     13  the save succeeded although some value cannot be saved
     14  the saved file was rejected
     15  some member differs */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "reload.h"

static unsigned int differences = 0;

static void differ(const char *member, unsigned int index)
{
  fprintf(stderr, "%s[%u] differs\n", member, index);
  ++differences;
}

static int same_text(const char *x, const char *y)
{
  return x == y || (x && y && strcmp(x, y) == 0);
}

/* Values far from the line limit only: the test makes no value near it. */
static int cannot_be_saved(const char *s)
{
  return s && ((strchr(s, '"') && strchr(s, '\'')) || strchr(s, '\n') || strlen(s) > 2000);
}

static int unsavable = 0;

#define SAME_COUNT(m) \
  if (a->m != b->m) differ(#m, 0)
/* a number without default holds a value only when given */
#define SAME_NUMBER(m) \
  if (a->m##_given && !(a->m##_arg == b->m##_arg || (a->m##_arg != a->m##_arg && b->m##_arg != b->m##_arg))) \
    differ(#m "_arg", 0)
#define SAME_TEXT(member) \
  if (!same_text(a->member, b->member)) differ(#member, 0)
#define SAME_ORIG(m) \
  SAME_TEXT(m##_orig); \
  unsavable |= cannot_be_saved(a->m##_orig)
#define SAME_ORIGS(m) \
  for (i = 0; i < a->m##_given; ++i) { \
    if (i < b->m##_given && !same_text(a->m##_orig[i], b->m##_orig[i])) differ(#m "_orig", i); \
    unsavable |= cannot_be_saved(a->m##_orig[i]); \
  }
#define SAME_NUMBERS(m) \
  for (i = 0; i < a->m##_given && i < b->m##_given; ++i) \
    if (!(a->m##_arg[i] == b->m##_arg[i] || (a->m##_arg[i] != a->m##_arg[i] && b->m##_arg[i] != b->m##_arg[i]))) \
      differ(#m "_arg", i)
#define SAME_TEXTS(m) \
  for (i = 0; i < a->m##_given && i < b->m##_given; ++i) \
    if (!same_text(a->m##_arg[i], b->m##_arg[i])) differ(#m "_arg", i)

static void compare(const struct argwright_args_info *a, const struct argwright_args_info *b)
{
  unsigned int i;
  SAME_COUNT(name_given); SAME_TEXT(name_arg); SAME_ORIG(name);
  SAME_COUNT(count_given); SAME_COUNT(count_arg); SAME_ORIG(count);
  SAME_COUNT(small_given); SAME_NUMBER(small); SAME_ORIG(small);
  SAME_COUNT(size_given); SAME_NUMBER(size); SAME_ORIG(size);
  SAME_COUNT(big_given); SAME_NUMBER(big); SAME_ORIG(big);
  SAME_COUNT(real_given); SAME_NUMBER(real); SAME_ORIG(real);
  SAME_COUNT(ratio_given); SAME_NUMBER(ratio); SAME_ORIG(ratio);
  SAME_COUNT(huge_given); SAME_NUMBER(huge); SAME_ORIG(huge);
  SAME_COUNT(verbose_given); SAME_COUNT(verbose_flag);
  SAME_COUNT(quiet_given); SAME_COUNT(quiet_flag);
  SAME_COUNT(bare_given);
  SAME_COUNT(color_given); SAME_COUNT(color_arg); SAME_ORIG(color);
  SAME_COUNT(format_given); SAME_TEXT(format_arg); SAME_ORIG(format);
  SAME_COUNT(level_given); SAME_NUMBER(level); SAME_ORIG(level);
  SAME_COUNT(tag_given); SAME_TEXTS(tag); SAME_ORIGS(tag);
  SAME_COUNT(num_given); SAME_NUMBERS(num); SAME_ORIGS(num);
  SAME_COUNT(weights_given); SAME_NUMBERS(weights); SAME_ORIGS(weights);
  SAME_COUNT(seen_given);
  SAME_COUNT(opt_given); SAME_TEXT(opt_arg); SAME_ORIG(opt);
  SAME_COUNT(optenum_given); SAME_COUNT(optenum_arg); SAME_ORIG(optenum);
  SAME_COUNT(n_given); SAME_TEXT(n_arg); SAME_ORIG(n);
  SAME_COUNT(v_given); SAME_COUNT(v_flag);
  SAME_COUNT(x_given); SAME_NUMBER(x); SAME_ORIG(x);
  SAME_COUNT(y_given); SAME_TEXTS(y); SAME_ORIGS(y);
  SAME_COUNT(z_given); SAME_TEXT(z_arg); SAME_ORIG(z);
}

int main(int argc, char **argv)
{
  struct argwright_args_info parsed, reloaded;
  struct cmdline_parser_params *params;
  const char *file = argv[1];
  int saved, status;

  argv[1] = argv[0];
  if (cmdline_parser(argc - 1, argv + 1, &parsed) != 0) {
    cmdline_parser_free(&parsed);
    return 10;
  }
  saved = cmdline_parser_file_save(file, &parsed);
  params = cmdline_parser_params_create();
  if (cmdline_parser_config_file(file, &reloaded, params) != 0) {
    status = 14;
  } else {
    compare(&parsed, &reloaded);
    if (saved != 0)
      status = unsavable ? 11 : 12;
    else if (unsavable)
      status = 13;
    else
      status = differences ? 15 : 0;
  }
  free(params);
  cmdline_parser_free(&parsed);
  cmdline_parser_free(&reloaded);
  return status;
}
