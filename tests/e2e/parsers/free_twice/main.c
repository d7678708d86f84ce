/* Frees the same structure twice: the second release must find nothing
   left to free. */
#include <stdio.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info a;
  if (cmdline_parser(argc, argv, &a) != 0)
    return 1;
  printf("%u inputs, name %s, %u tags, num %d\n", a.inputs_num, a.name_arg ? a.name_arg : "(null)",
         a.tag_given, a.num_arg ? a.num_arg[0] : -1);
  cmdline_parser_free(&a);
  printf("freed: inputs %s, name %s, tags %s, nums %s, given %u %u %u\n",
         a.inputs ? "set" : "null", a.name_arg ? "set" : "null", a.tag_arg ? "set" : "null",
         a.num_arg ? "set" : "null", a.name_given, a.tag_given, a.num_given);
  cmdline_parser_free(&a);
  printf("freed twice\n");
  return 0;
}
