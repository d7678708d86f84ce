/* prog help|full|detailed: prints that help before any structure was ever
   initialised. */
#include <string.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  if (argc < 2)
    return 2;
  if (strcmp(argv[1], "help") == 0)
    cmdline_parser_print_help();
  else if (strcmp(argv[1], "full") == 0)
    cmdline_parser_print_full_help();
  else
    cmdline_parser_print_detailed_help();
  return 0;
}
