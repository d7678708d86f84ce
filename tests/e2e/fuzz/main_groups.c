/* prog FILE STEP...: runs the parses of the steps into one structure (the
   parser of fuzz/groups.awd, generated with --no-handle-error), the first
   initialising it, and after each checks the group rule: a group holds at
   most one member, exactly one when required, its counter counts them, and
   every member not given is as init leaves it. After the last step the
   options are saved into FILE and reloaded into a fresh structure, which
   must hold the same. A step is KIND, a colon, o (override) or n, a colon
   and a text:
     a:o:--bare -m x   the text split at blanks is the command line
     s:o:--bare -m x   the text goes to the string parser
     f:o:bare;many=x   the text, ';' ending each line, is a configuration
                       file, written as FILE.step
   The status tells the outcome:
     0  every step parsed and every check held
     1  a step failed (its message is on standard error)
     3  a check failed: "rule:" and what on standard error */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "cmdline.h"

static int broken = 0;

static void rule(int holds, const char *what, int step)
{
  if (!holds) {
    fprintf(stderr, "rule: %s (after step %d)\n", what, step);
    broken = 1;
  }
}

static int parse_step(char *step, const char *step_file, struct argwright_args_info *a,
                      int first)
{
  struct cmdline_parser_params params;
  char *text = step + 4;
  cmdline_parser_params_init(&params);
  params.override = step[2] == 'o';
  params.initialize = first;
  if (step[0] == 's')
    return cmdline_parser_string_ext(text, a, "prog", &params);
  if (step[0] == 'f') {
    int result;
    FILE *file = fopen(step_file, "w");
    if (!file)
      return 2;
    for (; *text; ++text)
      fputc(*text == ';' ? '\n' : *text, file);
    fputc('\n', file);
    fclose(file);
    result = cmdline_parser_config_file(step_file, a, &params);
    remove(step_file);
    return result;
  } else {
    char *words[64];
    int count = 0;
    words[count++] = "prog";
    for (text = strtok(text, " "); text && count < 63; text = strtok(0, " "))
      words[count++] = text;
    words[count] = 0;
    return cmdline_parser_ext(count, words, a, &params);
  }
}

static void check_groups(const struct argwright_args_info *a, int step)
{
  int one = (a->bare_given > 0) + (a->many_given > 0) + (a->count_given > 0) +
            (a->dflt_given > 0) + (a->num_given > 0);
  int two = (a->ints_given > 0) + (a->word_given > 0) + (a->col_given > 0);
  rule(one == 1, "the required group holds exactly one member", step);
  rule(two <= 1, "the group holds at most one member", step);
  rule(a->one_group_counter == one, "the required group's counter counts its members", step);
  rule(a->two_group_counter == two, "the group's counter counts its members", step);
  rule(a->many_given || !a->many_orig || !a->many_orig[0], "a reset multiple member holds no text", step);
  rule(a->ints_given || !a->ints_orig || !a->ints_orig[0], "a reset multiple member holds no text", step);
  rule(a->dflt_given || (a->dflt_arg && strcmp(a->dflt_arg, "gdef") == 0 && !a->dflt_orig),
       "a string member not given holds its default", step);
  rule(a->num_given || (a->num_arg == 7 && !a->num_orig), "a number not given holds its default", step);
  rule(a->col_given || (a->col_arg == col_arg_blue && !a->col_orig),
       "an enumeration not given holds its default", step);
  rule(a->word_given || (!a->word_arg && !a->word_orig), "a string not given holds nothing", step);
}

static int same_text(const char *x, const char *y)
{
  return x == y || (x && y && strcmp(x, y) == 0);
}

static int same_texts(unsigned int n, char **x, char **y)
{
  unsigned int i;
  for (i = 0; i < n; ++i)
    if (!same_text(x[i], y[i]))
      return 0;
  return 1;
}

static void check_reloaded(const struct argwright_args_info *a, const struct argwright_args_info *b,
                           int step)
{
  rule(a->verbose_flag == b->verbose_flag && a->quiet_flag == b->quiet_flag,
       "the saved flags reload", step);
  rule((a->bare_given > 0) == (b->bare_given > 0), "bare reloads", step);
  rule(a->many_given == b->many_given && same_texts(a->many_given, a->many_orig, b->many_orig),
       "many reloads", step);
  rule(a->count_given == b->count_given, "count reloads", step);
  rule((a->dflt_given > 0) == (b->dflt_given > 0) && same_text(a->dflt_arg, b->dflt_arg),
       "dflt reloads", step);
  rule((a->num_given > 0) == (b->num_given > 0) && a->num_arg == b->num_arg, "num reloads", step);
  rule(a->ints_given == b->ints_given && same_texts(a->ints_given, a->ints_orig, b->ints_orig),
       "ints reloads", step);
  rule((a->word_given > 0) == (b->word_given > 0) && same_text(a->word_arg, b->word_arg),
       "word reloads", step);
  rule((a->col_given > 0) == (b->col_given > 0) && a->col_arg == b->col_arg, "col reloads", step);
  rule((a->other_given > 0) == (b->other_given > 0) && same_text(a->other_arg, b->other_arg),
       "other reloads", step);
}

int main(int argc, char **argv)
{
  struct argwright_args_info a, reloaded;
  struct cmdline_parser_params params;
  char step_file[256];
  int i;

  if (argc < 3 || strlen(argv[1]) > 200)
    return 2;
  sprintf(step_file, "%s.step", argv[1]);
  for (i = 2; i < argc; ++i) {
    if (parse_step(argv[i], step_file, &a, i == 2) != 0) {
      cmdline_parser_free(&a);
      return 1;
    }
    check_groups(&a, i - 1);
  }
  cmdline_parser_params_init(&params);
  if (cmdline_parser_file_save(argv[1], &a) != 0) {
    rule(0, "the options are saved", argc - 2);
  } else {
    if (cmdline_parser_config_file(argv[1], &reloaded, &params) != 0)
      rule(0, "the saved file is read", argc - 2);
    else
      check_reloaded(&a, &reloaded, argc - 2);
    cmdline_parser_free(&reloaded);
  }
  cmdline_parser_free(&a);
  return broken ? 3 : 0;
}
