/* A program that uses the parser argwright writes for sample.awd. */
#include <stdio.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info args;
  unsigned int i;

  /* on an error the parser prints its message and ends the program */
  if (cmdline_parser(argc, argv, &args) != 0)
    return 1;
  if (args.verbose_flag)
    printf("block size %d, mode %s\n", args.block_size_arg, args.mode_arg);
  for (i = 0; i < args.exclude_given; ++i)
    printf("excluding %s\n", args.exclude_arg[i]);
  if (args.verify_flag)
    printf("verifying with %s\n", cmdline_parser_checksum_values[args.checksum_arg]);
  cmdline_parser_free(&args);
  return 0;
}
