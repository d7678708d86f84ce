/* Parses, dumps, then prints the kept non-option arguments. */
#include <stdio.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info a;
  unsigned i;
  if (cmdline_parser(argc, argv, &a) != 0)
    return 1;
  cmdline_parser_dump(stdout, &a);
  printf("-- %u inputs\n", a.inputs_num);
  for (i = 0; i < a.inputs_num; ++i)
    printf("input %u: [%s]\n", i, a.inputs[i]);
  cmdline_parser_free(&a);
  return 0;
}
