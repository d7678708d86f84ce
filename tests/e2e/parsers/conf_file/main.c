/* prog MODE FILE [ARGS...] parses the configuration file FILE, alone or
   together with the command line ARGS:
     conf       the file alone (initialise, check required options)
     keep       ARGS, then the file without override
     override   ARGS, then the file with override
     ambiguity  ARGS, then the file with check_ambiguity
     first      the file (initialise, no required check), then ARGS with
                override and without initialisation
   and dumps the result. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info info;
  struct cmdline_parser_params *params = cmdline_parser_params_create();
  const char *mode = argv[1], *file = argv[2];
  int result;

  argv[2] = argv[0];
  argc -= 2;
  argv += 2;
  if (strcmp(mode, "conf") == 0) {
    result = cmdline_parser_config_file(file, &info, params);
  } else if (strcmp(mode, "first") == 0) {
    params->check_required = 0;
    result = cmdline_parser_config_file(file, &info, params);
    if (result == 0) {
      params->initialize = 0;
      params->override = 1;
      params->check_required = 1;
      result = cmdline_parser_ext(argc, argv, &info, params);
    }
  } else {
    result = cmdline_parser(argc, argv, &info);
    if (result == 0) {
      params->initialize = 0;
      params->override = strcmp(mode, "override") == 0;
      params->check_ambiguity = strcmp(mode, "ambiguity") == 0;
      result = cmdline_parser_config_file(file, &info, params);
    }
  }
  free(params);
  if (result != 0)
    return 1;
  cmdline_parser_dump(stdout, &info);
  cmdline_parser_free(&info);
  return 0;
}
