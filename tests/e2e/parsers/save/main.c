/* Parses, dumps to standard output, then saves into the file named by
   --save and, on request, dumps into a null stream. */
#include <stdio.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info a;
  if (cmdline_parser(argc, argv, &a) != 0)
    return 1;
  printf("dump %d\n", cmdline_parser_dump(stdout, &a));
  if (a.null_dump_flag)
    printf("null dump %d\n", cmdline_parser_dump(NULL, &a));
  if (a.save_given)
    printf("save %d\n", cmdline_parser_file_save(a.save_arg, &a));
  printf("name after saving: %s\n", a.name_arg ? a.name_arg : "(null)");
  cmdline_parser_free(&a);
  return 0;
}
