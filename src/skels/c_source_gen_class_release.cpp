// Freeing of fields, the temporary value list of multiple options, the
// release of the structure, accepted-value lookup, saving and strdup.
#include "c_source_gen_class.h"
#include "template_writer.h"

void c_source_gen_class::write_free_string_field(template_writer &w)
{
  w << "static void\n"
       "free_string_field (char **s)\n"
       "{\n"
       "  if (*s)\n"
       "    {\n"
       "      free (*s);\n"
       "      *s = 0;\n"
       "    }\n"
       "}\n"
       "\n";
}

void c_source_gen_class::write_value_list(template_writer &w)
{
  w << "/** @brief generic value variable */\n"
       "union generic_value {\n";
  if (has_arg_int || has_arg_enum)
    w << "    int int_arg;\n";
  if (has_arg_short)
    w << "    short short_arg;\n";
  if (has_arg_long)
    w << "    long long_arg;\n";
  if (has_arg_float)
    w << "    float float_arg;\n";
  if (has_arg_double)
    w << "    double double_arg;\n";
  if (has_arg_longdouble)
    w << "    long double longdouble_arg;\n";
  if (has_arg_longlong)
    w << "#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n"
         "    long long int longlong_arg;\n"
         "#else\n"
         "    long longlong_arg;\n"
         "#endif\n";
  w << "    char *string_arg;\n"
       "    const char *default_string_arg;\n"
       "};\n"
       "\n"
       "/** @brief holds temporary values for multiple options */\n"
       "struct generic_list\n"
       "{\n"
       "  union generic_value arg;\n"
       "  char *orig;\n"
       "  struct generic_list *next;\n"
       "};\n"
       "\n"
       "/**\n"
       " * @brief add a node at the head of the list\n"
       " */\n"
       "static void add_node(struct generic_list **list) {\n"
       "  struct generic_list *new_node = (struct generic_list *) malloc (sizeof (struct generic_list));\n"
       "  new_node->next = *list;\n"
       "  *list = new_node;\n"
       "  new_node->arg.string_arg = 0;\n"
       "  new_node->orig = 0;\n"
       "}\n"
       "\n";
  if (!multiple_options_all_string)
    w << "/**\n"
         " * The passed arg parameter is NOT set to 0 from this function\n"
         " */\n"
         "static void\n"
         "free_multiple_field(unsigned int len, void *arg, char ***orig)\n"
         "{\n"
         "  unsigned int i;\n"
         "  if (arg) {\n"
         "    for (i = 0; i < len; ++i)\n"
         "      {\n"
         "        free_string_field(&((*orig)[i]));\n"
         "      }\n"
         "\n"
         "    free (arg);\n"
         "    free (*orig);\n"
         "    *orig = 0;\n"
         "  }\n"
         "}\n"
         "\n";
  if (multiple_options_string)
    w << "static void\n"
         "free_multiple_string_field(unsigned int len, char ***arg, char ***orig)\n"
         "{\n"
         "  unsigned int i;\n"
         "  if (*arg) {\n"
         "    for (i = 0; i < len; ++i)\n"
         "      {\n"
         "        free_string_field(&((*arg)[i]));\n"
         "        free_string_field(&((*orig)[i]));\n"
         "      }\n"
         "    free_string_field(&((*arg)[0])); /* free default string */\n"
         "\n"
         "    free (*arg);\n"
         "    *arg = 0;\n"
         "    free (*orig);\n"
         "    *orig = 0;\n"
         "  }\n"
         "}\n"
         "\n";
}

// The non-option arguments are reset after freeing, so that releasing the
// same structure twice is harmless.
void c_source_gen_class::write_release(template_writer &w)
{
  w << "static void\n"
    << field(parser_name) << "_release (struct " << field(args_info) << " *args_info)\n"
       "{\n";
  if (handle_unamed)
    w << "  unsigned int i;";
  w << "\n"
       "  ";
  w.call(this, &c_source_gen_class::generate_free, 2);
  w << "\n"
       "  \n";
  if (handle_unamed)
    w << "  for (i = 0; i < args_info->inputs_num; ++i)\n"
         "    free (args_info->inputs [i]);\n"
         "\n"
         "  if (args_info->inputs_num)\n"
         "    free (args_info->inputs);\n"
         "  args_info->inputs = 0;\n"
         "  args_info->inputs_num = 0;\n"
         "\n";
  w << "  clear_given (args_info);\n"
       "}\n"
       "\n";
}

void c_source_gen_class::write_check_possible_values(template_writer &w)
{
  w << "/**\n"
       " * @param val the value to check\n"
       " * @param values the possible values\n"
       " * @return the index of the matched value:\n"
       " * -1 if no value matched,\n"
       " * -2 if more than one value has matched\n"
       " */\n"
       "static int\n"
       "check_possible_values(const char *val, const char *values[])\n"
       "{\n"
       "  int i, found, last;\n"
       "  size_t len;\n"
       "\n"
       "  if (!val)   /* otherwise strlen() crashes below */\n"
       "    return -1; /* -1 means no argument for the option */\n"
       "\n"
       "  found = last = 0;\n"
       "\n"
       "  for (i = 0, len = strlen(val); values[i]; ++i)\n"
       "    {\n"
       "      if (strncmp(val, values[i], len) == 0)\n"
       "        {\n"
       "          ++found;\n"
       "          last = i;\n"
       "          if (strlen(values[i]) == len)\n"
       "            return i; /* exact macth no need to check more */\n"
       "        }\n"
       "    }\n"
       "\n"
       "  if (found == 1) /* one match: OK */\n"
       "    return last;\n"
       "\n"
       "  return (found ? -2 : -1); /* return many values or none matched */\n"
       "}\n"
       "\n";
}

void c_source_gen_class::write_into_file_functions(template_writer &w)
{
  w << "static void\n"
       "write_into_file(FILE *outfile, const char *opt, const char *arg, const char *values[])\n"
       "{\n";
  if (check_possible_values)
    w << "  int found = -1;\n"
         "  if (arg) {\n"
         "    if (values) {\n"
         "      found = check_possible_values(arg, values);\n"
         "    }\n"
         "    if (found >= 0)\n"
         "      fprintf(outfile, \"%s=\\\"%s\\\" # %s\\n\", opt, arg, values[found]);\n"
         "    else\n"
         "      fprintf(outfile, \"%s=\\\"%s\\\"\\n\", opt, arg);\n"
         "  } else {\n"
         "    fprintf(outfile, \"%s\\n\", opt);\n"
         "  }\n";
  else
    w << "  FIX_UNUSED (values);\n"
         "  if (arg) {\n"
         "    fprintf(outfile, \"%s=\\\"%s\\\"\\n\", opt, arg);\n"
         "  } else {\n"
         "    fprintf(outfile, \"%s\\n\", opt);\n"
         "  }\n";
  w << "}\n"
       "\n";
  if (multiple_options)
    w << "static void\n"
         "write_multiple_into_file(FILE *outfile, int len, const char *opt, char **arg, const char *values[])\n"
         "{\n"
         "  int i;\n"
         "\n"
         "  for (i = 0; i < len; ++i)\n"
         "    write_into_file(outfile, opt, (arg ? arg[i] : 0), values);\n"
         "}\n"
         "\n";
}

void c_source_gen_class::write_dump_save_free(template_writer &w)
{
  w << "int\n"
    << field(parser_name) << "_dump(FILE *outfile, struct " << field(args_info) << " *args_info)\n"
       "{\n"
       "  if (!outfile)\n"
       "    {\n"
       "      fprintf (stderr, \"%s: cannot dump options to stream\\n\", " << field(package_var_name) << ");\n"
       "      return EXIT_FAILURE;\n"
       "    }\n"
       "\n"
       "  ";
  w.call(this, &c_source_gen_class::generate_file_save_loop, 2);
  w << "\n"
       "\n"
       "  return EXIT_SUCCESS;\n"
       "}\n"
       "\n"
       "int\n"
    << field(parser_name) << "_file_save(const char *filename, struct " << field(args_info) << " *args_info)\n"
       "{\n"
       "  FILE *outfile;\n"
       "  int i = 0;\n"
       "\n"
       "  outfile = fopen(filename, \"w\");\n"
       "\n"
       "  if (!outfile)\n"
       "    {\n"
       "      fprintf (stderr, \"%s: cannot open file for writing: %s\\n\", " << field(package_var_name)
    << ", filename);\n"
       "      return EXIT_FAILURE;\n"
       "    }\n"
       "\n"
       "  i = " << field(parser_name) << "_dump(outfile, args_info);\n"
       "  fclose (outfile);\n"
       "\n"
       "  return i;\n"
       "}\n"
       "\n"
       "void\n"
    << field(parser_name) << "_free (struct " << field(args_info) << " *args_info)\n"
       "{\n"
       "  " << field(parser_name) << "_release (args_info);\n"
       "}\n"
       "\n";
}

void c_source_gen_class::write_strdup_definition(template_writer &w)
{
  w << "/** @brief replacement of strdup, which is not standard */\n"
       "char *\n"
       "argwright_strdup (const char *s)\n"
       "{\n"
       "  char *result = 0;\n"
       "  if (!s)\n"
       "    return result;\n"
       "\n"
       "  result = (char*)malloc(strlen(s) + 1);\n"
       "  if (result == (char*)0)\n"
       "    return (char*)0;\n"
       "  strcpy(result, s);\n"
       "  return result;\n"
       "}\n"
       "\n";
}
