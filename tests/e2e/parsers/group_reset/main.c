/* prog FIRST... -- SECOND... parses FIRST, then SECOND into the same
   structure with override and without initialisation, and dumps the result:
   an option of a group given in the second parse resets the group's options
   of the first, which must release their values. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info info;
  struct cmdline_parser_params *params = cmdline_parser_params_create();
  int split = 1, result;

  while (split < argc && strcmp(argv[split], "--") != 0)
    ++split;
  if (split < argc)
    argv[split] = argv[0];
  result = cmdline_parser(split, argv, &info);
  if (result == 0 && split < argc) {
    params->override = 1;
    params->initialize = 0;
    result = cmdline_parser_ext(argc - split, argv + split, &info, params);
  }
  free(params);
  if (result != 0)
    return 1;
  cmdline_parser_dump(stdout, &info);
  cmdline_parser_free(&info);
  return 0;
}
