/* prog args ARGS... | prog conf FILE | prog string TEXT: parses the command
   line, the configuration file or the text, then prints every mask as a
   signed number and as its bits. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info a;
  const char *mode = argc > 1 ? argv[1] : "";
  unsigned i;
  int result;

  if (argc < 2)
    return 2;
  if (strcmp(mode, "conf") == 0 && argc == 3) {
    struct cmdline_parser_params *params = cmdline_parser_params_create();
    result = cmdline_parser_config_file(argv[2], &a, params);
    free(params);
  } else if (strcmp(mode, "string") == 0 && argc == 3) {
    result = cmdline_parser_string(argv[2], &a, "prog");
  } else {
    argv[1] = argv[0];
    result = cmdline_parser(argc - 1, argv + 1, &a);
  }
  if (result != 0)
    return 1;
  printf("int %d 0x%x\n", a.int_mask_arg, (unsigned)a.int_mask_arg);
  printf("short %d 0x%x\n", (int)a.short_mask_arg, (unsigned)(unsigned short)a.short_mask_arg);
  printf("long %ld 0x%lx\n", a.long_mask_arg, (unsigned long)a.long_mask_arg);
  printf("longlong %lld 0x%llx\n", (long long)a.longlong_mask_arg,
         (unsigned long long)a.longlong_mask_arg);
  for (i = 0; i < a.int_masks_given || (i == 0 && a.int_masks_arg); ++i)
    printf("int-masks[%u] %d 0x%x\n", i, a.int_masks_arg[i], (unsigned)a.int_masks_arg[i]);
  cmdline_parser_free(&a);
  return 0;
}
