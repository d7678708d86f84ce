/* Parses the command line, then dumps what it holds: the generated dump
   function for the options and one line per kept non-option argument. */
#include <stdio.h>
#include <stdlib.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info args_info;
  if (cmdline_parser(argc, argv, &args_info) != 0)
    return 1;
  cmdline_parser_dump(stdout, &args_info);
  cmdline_parser_free(&args_info);
  return 0;
}
