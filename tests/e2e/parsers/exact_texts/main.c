/* Parses, then prints the stored defaults and the accepted values between
   brackets, so that line breaks and trigraphs in them show. */
#include <stdio.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info a;
  int i;
  if (cmdline_parser(argc, argv, &a) != 0)
    return 1;
  printf("dry-run [%s]\npick [%s]\n", a.dry_run_arg, a.pick_arg);
  for (i = 0; cmdline_parser_pick_values[i]; ++i)
    printf("value [%s]\n", cmdline_parser_pick_values[i]);
  cmdline_parser_free(&a);
  return 0;
}
