/* prog HOW OVERRIDE FIRST... + SECOND...: parses FIRST with cmdline_parser,
   then SECOND into the same structure without initialising it, with override
   0 or 1: HOW is "args" (SECOND is a command line), "conf" (SECOND names a
   configuration file) or "string" (SECOND is one text for the string
   parser). Prints the result. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "cmdline.h"

static void show(const struct argwright_args_info *a)
{
  unsigned i;
  printf("word %u:", a->word_given);
  for (i = 0; i < a->word_given; ++i)
    printf(" [%s|%s]", a->word_arg[i], a->word_orig[i]);
  printf("\nnum %u:", a->num_given);
  for (i = 0; i < a->num_given; ++i)
    printf(" [%d|%s]", a->num_arg[i], a->num_orig[i]);
  if (!a->word_given && a->word_arg)
    printf("\nword default [%s]", a->word_arg[0]);
  if (!a->num_given && a->num_arg)
    printf("\nnum default [%d]", a->num_arg[0]);
  printf("\nname %s\ninputs %u:", a->name_given ? a->name_arg : "-", a->inputs_num);
  for (i = 0; i < a->inputs_num; ++i)
    printf(" [%s]", a->inputs[i]);
  printf("\n");
}

int main(int argc, char **argv)
{
  struct argwright_args_info a;
  struct cmdline_parser_params *params;
  char *first[32], *second[32];
  int n1 = 1, n2 = 0, i, in_second = 0, result;
  const char *how;

  if (argc < 3)
    return 2;
  how = argv[1];
  first[0] = argv[0];
  for (i = 3; i < argc && n1 < 31 && n2 < 31; ++i) {
    if (strcmp(argv[i], "+") == 0 && !in_second)
      in_second = 1;
    else if (in_second)
      second[n2++] = argv[i];
    else
      first[n1++] = argv[i];
  }
  first[n1] = NULL;
  second[n2] = NULL;

  if (cmdline_parser(n1, first, &a) != 0)
    return 1;
  params = cmdline_parser_params_create();
  params->initialize = 0;
  params->override = atoi(argv[2]);
  if (strcmp(how, "conf") == 0 && n2 == 1) {
    result = cmdline_parser_config_file(second[0], &a, params);
  } else if (strcmp(how, "string") == 0 && n2 == 1) {
    result = cmdline_parser_string_ext(second[0], &a, "prog", params);
  } else {
    /* the second command line is headed by the program name too */
    memmove(second + 1, second, (n2 + 1) * sizeof *second);
    second[0] = argv[0];
    result = cmdline_parser_ext(n2 + 1, second, &a, params);
  }
  free(params);
  printf("result %d\n", result);
  show(&a);
  cmdline_parser_free(&a);
  return 0;
}
