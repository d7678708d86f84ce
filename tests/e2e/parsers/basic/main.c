/* Parses, dumps the given options, then shows the values the program sees
   (defaults included, which the dump leaves out). */
#include <stdio.h>
#include "cmdline.h"

static const char *text(const char *s)
{
  return s ? s : "(null)";
}

int main(int argc, char **argv)
{
  struct argwright_args_info args_info;
  if (cmdline_parser(argc, argv, &args_info) != 0)
    return 1;
  cmdline_parser_dump(stdout, &args_info);
  printf("-- name=%s count=%d verbose=%d level=%u:%d secret=%s mode=%s\n",
         text(args_info.name_arg), args_info.count_arg, args_info.verbose_flag,
         args_info.level_given, args_info.level_given ? args_info.level_arg : 0,
         text(args_info.secret_arg), text(args_info.mode_arg));
  printf("-- orig count=%s help=%s\n", text(args_info.count_orig), text(args_info.mode_help));
  cmdline_parser_free(&args_info);
  return 0;
}
