/* Uses the parser under its custom names. */
#include <stdio.h>
#include "myopts.h"

int main(int argc, char **argv)
{
  struct my_args a;
  struct my_parse_params params;
  my_parse_params_init(&params);
  if (argc > 1 && argv[1][0] == '=') {
    /* the plain help array is filled from the full one at initialisation */
    my_parse_init(&a);
    printf("%s %s\n", MY_PARSE_PACKAGE, MY_PARSE_VERSION);
    printf("%s\n%s\n%s\n", my_args_purpose, my_args_usage, my_args_help[0]);
    my_parse_free(&a);
    return 0;
  }
  if (my_parse_ext(argc, argv, &a, &params) != 0)
    return 1;
  my_parse_dump(stdout, &a);
  printf("-- jobs=%d input_help=%s\n", a.jobs_arg, a.input_help);
  my_parse_free(&a);
  return 0;
}
