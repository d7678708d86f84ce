/* Parses the command line into a struct args_info named args_info, then
   dumps it with the inputs and the usage text. */
#include <stdio.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct args_info args_info;
  unsigned int i;
  if (cmdline_parser(argc, argv, &args_info) != 0)
    return 1;
  cmdline_parser_dump(stdout, &args_info);
  for (i = 0; i < args_info.inputs_num; ++i)
    printf("input %s\n", args_info.inputs[i]);
  printf("count %d\n", args_info.count_arg);
  printf("%s\n", args_info_usage);
  cmdline_parser_free(&args_info);
  return 0;
}
