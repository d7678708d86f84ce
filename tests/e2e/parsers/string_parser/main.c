/* prog MODE STRING [STRING2] parses STRING with the string parser:
     plain  cmdline_parser_string with the program name "prog"
     noprog the same without a program name (the first word names it)
     loose  cmdline_parser_string2 without the required check
     merge  STRING as plain, then STRING2 merged into the same structure
            (override, no initialisation, no required check)
   and dumps the options and the kept non-option arguments. */
#include <stdio.h>
#include <string.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info info;
  const char *mode = argv[1];
  unsigned int i;
  int result;

  if (argc < 3)
    return 2;
  if (strcmp(mode, "noprog") == 0)
    result = cmdline_parser_string(argv[2], &info, 0);
  else if (strcmp(mode, "loose") == 0)
    result = cmdline_parser_string2(argv[2], &info, "prog", 0, 1, 0);
  else
    result = cmdline_parser_string(argv[2], &info, "prog");
  if (result == 0 && strcmp(mode, "merge") == 0 && argc > 3)
    result = cmdline_parser_string2(argv[3], &info, "prog", 1, 0, 0);
  if (result != 0)
    return 1;
  cmdline_parser_dump(stdout, &info);
  for (i = 0; i < info.inputs_num; ++i)
    printf("input: [%s]\n", info.inputs[i]);
  cmdline_parser_free(&info);
  return 0;
}
