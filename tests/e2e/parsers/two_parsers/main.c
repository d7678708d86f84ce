/* prog FIRST... -- SECOND... parses FIRST with the parser of the rich
   description and SECOND with a second parser linked into the same program,
   then dumps both. */
#include <stdio.h>
#include <string.h>
#include "cmdline.h"
#include "second.h"

int main(int argc, char **argv)
{
  struct argwright_args_info first;
  struct second_args second;
  int split = 1;
  unsigned int i;

  while (split < argc && strcmp(argv[split], "--") != 0)
    ++split;
  if (cmdline_parser(split, argv, &first) != 0)
    return 1;
  if (split < argc) {
    argv[split] = argv[0];
    if (second_parser(argc - split, argv + split, &second) != 0)
      return 1;
    printf("second:\n");
    second_parser_dump(stdout, &second);
    second_parser_free(&second);
  }
  printf("first:\n");
  cmdline_parser_dump(stdout, &first);
  for (i = 0; i < first.inputs_num; ++i)
    printf("input: %s\n", first.inputs[i]);
  cmdline_parser_free(&first);
  return 0;
}
