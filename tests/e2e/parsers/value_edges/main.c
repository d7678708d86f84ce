/* Parses the command line, then prints the long doubles, the float and the
   long double. */
#include <stdio.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info a;
  unsigned i;

  if (cmdline_parser(argc, argv, &a) != 0)
    return 1;
  for (i = 0; i < a.ld_given; ++i)
    printf("ld[%u] %Lg\n", i, a.ld_arg[i]);
  if (a.ratio_given)
    printf("ratio %.9g\n", (double)a.ratio_arg);
  printf("wide %.19Lg\n", a.wide_arg);
  cmdline_parser_free(&a);
  return 0;
}
