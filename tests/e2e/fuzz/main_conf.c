/* Fuzz driver for the configuration-file parser: parses the file named by
   the first argument (no override, initialise, no required check), then dumps
   and frees the structure. */
#include <stdio.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info info;
  if (argc < 2)
    return 2;
  if (cmdline_parser_configfile(argv[1], &info, 0, 1, 0) != 0)
    return 1;
  cmdline_parser_dump(stdout, &info);
  cmdline_parser_free(&info);
  return 0;
}
