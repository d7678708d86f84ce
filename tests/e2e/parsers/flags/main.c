/* Parses, dumps, then prints each flag's state and counter. */
#include <stdio.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info a;
  if (cmdline_parser(argc, argv, &a) != 0)
    return 1;
  cmdline_parser_dump(stdout, &a);
  printf("-- color=%d/%u quiet=%d/%u debug=%d/%u\n", a.color_flag, a.color_given,
         a.quiet_flag, a.quiet_given, a.debug_flag, a.debug_given);
  cmdline_parser_free(&a);
  return 0;
}
