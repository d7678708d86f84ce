/* prog FILE ARGS... parses ARGS, saves them into FILE and prints the save's
   result and the saved text; then it parses FILE with the configuration-file
   parser into a fresh structure and compares every member with the first
   parse: "reloaded: same", or the lines of the members that differ. An
   argument @NAME stands for the contents of the file NAME (long values,
   line breaks). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "cmdline.h"

/* A line break shows as \n, so that each member stays on one line. */
static void put(FILE *out, const char *s)
{
  for (; *s; ++s)
    if (*s == '\n')
      fputs("\\n", out);
    else
      fputc(*s, out);
}

static void text(FILE *out, const char *member, const char *s)
{
  fprintf(out, "%s ", member);
  put(out, s ? s : "(null)");
  fputc('\n', out);
}

static void texts(FILE *out, const char *member, char **list, unsigned int count)
{
  unsigned int i;
  fprintf(out, "%s", member);
  for (i = 0; i < count; ++i) {
    fputs(" [", out);
    put(out, list[i]);
    fputc(']', out);
  }
  fputc('\n', out);
}

/* One line per member, so that two structures compare line by line. */
static void members(FILE *out, const struct argwright_args_info *a)
{
  unsigned int i;
  fprintf(out, "x_given %u\n", a->x_given);
  text(out, "x_arg", a->x_arg);
  fprintf(out, "extra_given %u\n", a->extra_given);
  text(out, "extra_arg", a->extra_arg);
  /* a number without default holds a value only when given */
  fprintf(out, "y_given %u\ny_arg %d\n", a->y_given, a->y_given ? a->y_arg : 0);
  text(out, "y_orig", a->y_orig);
  fprintf(out, "z_given %u\nz_flag %d\n", a->z_given, a->z_flag);
  fprintf(out, "k_given %u\n", a->k_given);
  fprintf(out, "j_given %u\n", a->j_given);
  text(out, "j_arg", a->j_arg);
  text(out, "j_orig", a->j_orig);
  fprintf(out, "list_given %u\n", a->list_given);
  texts(out, "list_arg", a->list_arg, a->list_given);
  texts(out, "list_orig", a->list_orig, a->list_given);
  fprintf(out, "nums_given %u\nnums_arg", a->nums_given);
  for (i = 0; i < a->nums_given; ++i)
    fprintf(out, " %d", a->nums_arg[i]);
  fprintf(out, "\n");
  texts(out, "nums_orig", a->nums_orig, a->nums_given);
  fprintf(out, "text_given %u\n", a->text_given);
  text(out, "text_arg", a->text_arg);
  fprintf(out, "color_given %u\n", a->color_given);
  text(out, "color_arg", a->color_arg);
  fprintf(out, "include_given %u\n", a->include_given);
  text(out, "include_arg", a->include_arg);
}

static char *contents(const char *name)
{
  FILE *f = fopen(name, "rb");
  long size;
  char *s;
  if (!f || fseek(f, 0, SEEK_END) != 0 || (size = ftell(f)) < 0 || fseek(f, 0, SEEK_SET) != 0)
    exit(2);
  s = malloc((size_t)size + 1);
  if (!s || fread(s, 1, (size_t)size, f) != (size_t)size)
    exit(2);
  s[size] = '\0';
  fclose(f);
  return s;
}

/* A member's line, cut after 60 characters. */
static void show(const char *mark, const char *line)
{
  size_t length = strcspn(line, "\n");
  printf("%s %.*s%s\n", mark, (int)(length > 60 ? 60 : length), line, length > 60 ? "..." : "");
}

/* Prints the lines that differ, the first parse's with "-", the reload's with "+". */
static int compare(FILE *before, FILE *after)
{
  char one[8192], two[8192];
  int same = 1;
  rewind(before);
  rewind(after);
  while (fgets(one, sizeof one, before) && fgets(two, sizeof two, after))
    if (strcmp(one, two) != 0) {
      if (same)
        printf("reloaded: differs\n");
      show("-", one);
      show("+", two);
      same = 0;
    }
  return same;
}

int main(int argc, char **argv)
{
  struct argwright_args_info parsed, reloaded;
  struct cmdline_parser_params *params;
  const char *file = argv[1];
  char *saved;
  char *expanded[8] = {0};
  FILE *before, *after;
  int i, count = 0;

  for (i = 2; i < argc && count < 8; ++i)
    if (argv[i][0] == '@')
      argv[i] = expanded[count++] = contents(argv[i] + 1);
  argv[1] = argv[0];
  if (cmdline_parser(argc - 1, argv + 1, &parsed) != 0)
    return 1;
  printf("save %d\n", cmdline_parser_file_save(file, &parsed));
  saved = contents(file);
  printf("%s", saved);
  free(saved);

  params = cmdline_parser_params_create();
  if (cmdline_parser_config_file(file, &reloaded, params) != 0)
    return 1;
  before = tmpfile();
  after = tmpfile();
  if (!before || !after)
    return 2;
  members(before, &parsed);
  members(after, &reloaded);
  if (compare(before, after))
    printf("reloaded: same\n");
  fclose(before);
  fclose(after);
  free(params);
  cmdline_parser_free(&parsed);
  cmdline_parser_free(&reloaded);
  while (count > 0)
    free(expanded[--count]);
  return 0;
}
