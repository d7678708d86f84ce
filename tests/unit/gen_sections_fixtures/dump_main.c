/* Parses the command line with the generated parser and dumps the result. */
#include <stdio.h>
#include <stdlib.h>

#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argwright_args_info args_info;
  if (cmdline_parser (argc, argv, &args_info) != 0)
    return 1;
  cmdline_parser_dump (stdout, &args_info);
  cmdline_parser_free (&args_info);
  return 0;
}
