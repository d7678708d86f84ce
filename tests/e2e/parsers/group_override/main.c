/* prog STEP...: runs the parses of the steps into one structure, the first
   initialising it, and prints the status of each, then what the structure
   holds, the dump, and what the saved file reloads to. A step is KIND, a
   colon, o (override) or n, a colon and a text; a failed step ends the
   program with status 1:
     a:o:--bare --many=x   the text split at blanks is the command line
     s:o:--bare --many=x   the text goes to the string parser
     f:o:bare;many=x       the text, ';' ending each line, is a configuration file
   Last, the dump into a full device must report its failure. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "cmdline.h"

static int parse_step(char *step, struct argwright_args_info *a, int first)
{
  struct cmdline_parser_params params;
  char *text = step + 4;
  cmdline_parser_params_init(&params);
  params.override = step[2] == 'o';
  params.initialize = first;
  if (step[0] == 's')
    return cmdline_parser_string_ext(text, a, "prog", &params);
  if (step[0] == 'f') {
    FILE *file = fopen("step.conf", "w");
    for (; *text; ++text)
      fputc(*text == ';' ? '\n' : *text, file);
    fputc('\n', file);
    fclose(file);
    return cmdline_parser_config_file("step.conf", a, &params);
  } else {
    char *words[32];
    int count = 0;
    words[count++] = "prog";
    for (text = strtok(text, " "); text && count < 31; text = strtok(0, " "))
      words[count++] = text;
    words[count] = 0;
    return cmdline_parser_ext(count, words, a, &params);
  }
}

int main(int argc, char **argv)
{
  struct argwright_args_info a, reloaded;
  struct cmdline_parser_params *params = cmdline_parser_params_create();
  FILE *full;
  int i;

  for (i = 1; i < argc; ++i) {
    int result = parse_step(argv[i], &a, i == 1);
    printf("step %d: %d\n", i, result);
    if (result != 0) {
      /* the structure of a failed parse is only fit for release */
      free(params);
      cmdline_parser_free(&a);
      return 1;
    }
  }
  printf("given bare=%u many=%u count=%u dflt=%u num=%u col=%u, group %d\n", a.bare_given,
         a.many_given, a.count_given, a.dflt_given, a.num_given, a.col_given, a.g_group_counter);
  printf("dflt=%s num=%d col=%d verbose=%d quiet=%d\n", a.dflt_arg ? a.dflt_arg : "(null)",
         a.num_arg, a.col_arg, a.verbose_flag, a.quiet_flag);
  cmdline_parser_dump(stdout, &a);
  if (cmdline_parser_file_save("saved.conf", &a) == 0) {
    if (cmdline_parser_config_file("saved.conf", &reloaded, params) == 0)
      printf("reloaded verbose=%d quiet=%d\n", reloaded.verbose_flag, reloaded.quiet_flag);
    cmdline_parser_free(&reloaded);
  }
  full = fopen("/dev/full", "w");
  if (full) {
    printf("dump into a full device: %d\n", cmdline_parser_dump(full, &a));
    fclose(full);
  }
  free(params);
  cmdline_parser_free(&a);
  return 0;
}
