/* Fuzz driver for the command line. Run as "prog" it parses its arguments;
   run as "strprog" it joins them with blanks and parses that string. After a
   successful parse it dumps, saves and frees the structure, so that every
   value the parse stored is read once. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "cmdline.h"

static char *join_words(int argc, char **argv)
{
  size_t size = 1;
  int i;
  char *line;
  for (i = 1; i < argc; ++i)
    size += strlen(argv[i]) + 1;
  line = calloc(size, 1);
  if (!line)
    exit(2);
  for (i = 1; i < argc; ++i) {
    if (i > 1)
      strcat(line, " ");
    strcat(line, argv[i]);
  }
  return line;
}

int main(int argc, char **argv)
{
  struct argwright_args_info info;
  char saved[64];
  unsigned i;
  int result;

  if (strcmp(argv[0], "strprog") == 0) {
    char *line = join_words(argc, argv);
    result = cmdline_parser_string(line, &info, "strprog");
    free(line);
  } else {
    result = cmdline_parser(argc, argv, &info);
  }
  if (result != 0)
    return 1;
  cmdline_parser_dump(stdout, &info);
  for (i = 0; i < info.inputs_num; ++i)
    printf("input %s\n", info.inputs[i]);
  sprintf(saved, "saved-%ld.conf", (long)getpid());
  cmdline_parser_file_save(saved, &info);
  remove(saved);
  cmdline_parser_free(&info);
  return 0;
}
