/* Prints, for each option named on the command line, the help line that its
   _help member points at ("(null)" for the terminating entry). */
#include <stdio.h>
#include <string.h>
#include "cmdline.h"

int main(int argc, char **argv)
{
  struct argwright_args_info args_info;
  int i;
  cmdline_parser_init(&args_info);
  {
    const struct {
      const char *name;
      const char *help;
    } options[] = {
      {"help", args_info.help_help},
      {"detailed-help", args_info.detailed_help_help},
      {"version", args_info.version_help},
      {"alpha", args_info.alpha_help},
      {"beta", args_info.beta_help},
      {"ghost", args_info.ghost_help},
      {"shadow", args_info.shadow_help},
      {"gone", args_info.gone_help},
      {"went", args_info.went_help},
      {"one", args_info.one_help},
      {"two", args_info.two_help},
    };
    for (i = 1; i < argc; ++i) {
      size_t k;
      for (k = 0; k < sizeof options / sizeof options[0]; ++k)
        if (strcmp(argv[i], options[k].name) == 0)
          printf("%s [%s]\n", options[k].name, options[k].help ? options[k].help : "(null)");
    }
  }
  cmdline_parser_free(&args_info);
  return 0;
}
