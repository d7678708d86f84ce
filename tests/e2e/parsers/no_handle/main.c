/* Shows what the program sees when the parser returns instead of acting:
   the result, the counters, then the help or version it chooses to print. */
#include <stdio.h>
#include "cmdline.h"

static const char *text(const char *s)
{
  return s ? s : "(null)";
}

int main(int argc, char **argv)
{
  struct argwright_args_info a;
  int result = cmdline_parser(argc, argv, &a);
  printf("result=%d help=%u full=%u version=%u name=%s\n", result, a.help_given,
         a.full_help_given, a.version_given, text(a.name_arg));
  if (a.help_given)
    cmdline_parser_print_help();
  if (a.full_help_given)
    cmdline_parser_print_full_help();
  if (a.version_given)
    cmdline_parser_print_version();
  cmdline_parser_free(&a);
  return result == 0 ? 0 : 2;
}
