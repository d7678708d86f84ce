// The one function through which the generated parser records an option.
#include "c_source_gen_class.h"
#include "template_writer.h"

void c_source_gen_class::write_update_arg(template_writer &w)
{
  // for the range checks of the numeric conversions
  if (has_numeric_types())
    w << "#include <errno.h>\n"
         "#include <float.h>\n"
         "#include <limits.h>\n"
         "\n";
  w << "/**\n"
       " * @brief updates an option\n"
       " * @param field the generic pointer to the field to update\n"
       " * @param orig_field the pointer to the orig field\n"
       " * @param field_given the pointer to the number of occurrence of this option\n"
       " * @param prev_given the pointer to the number of occurrence already seen\n"
       " * @param value the argument for this option (if null no arg was specified)\n"
       " * @param possible_values the possible values for this option (if specified)\n"
       " * @param default_value the default value (in case the option only accepts fixed values)\n"
       " * @param arg_type the type of this option\n"
       " * @param check_ambiguity @see " << field(parser_name) << "_params.check_ambiguity\n"
       " * @param override @see " << field(parser_name) << "_params.override\n"
       " * @param no_free whether to free a possible previous value\n"
       " * @param multiple_option whether this is a multiple option\n"
       " * @param long_opt the corresponding long option\n"
       " * @param short_opt the corresponding short option (or '-' if none)\n"
       " * @param additional_error possible further error specification\n"
       " */\n"
       "static\n"
       "int update_arg(void *field, char **orig_field,\n"
       "               unsigned int *field_given, unsigned int *prev_given,\n"
       "               char *value, const char *possible_values[],\n"
       "               const char *default_value,\n"
       "               " << field(parser_name, 15) << "_arg_type arg_type,\n"
       "               int check_ambiguity, int override,\n"
       "               int no_free, int multiple_option,\n"
       "               const char *long_opt, char short_opt,\n"
       "               const char *additional_error)\n"
       "{\n"
       "  char *stop_char = 0;\n"
       "  const char *val = value;\n"
       "  int found;\n";
  if (has_arg_string)
    w << "  char **string_field;\n";
  if (has_numeric_types())
    w << "  int out_of_range = 0;\n";
  if (has_arg_int || has_arg_short)
    w << "  long long_value;\n";
  if (has_arg_float || has_arg_double || has_arg_longdouble)
    w << "  double double_value;\n";
  w << "  FIX_UNUSED (field);\n";
  // Without a conversion these two locals are only set; keep the compilers quiet.
  if (!has_numeric_types())
    w << "  FIX_UNUSED (stop_char);\n";
  if (!has_numeric_types() && !has_arg_enum && !has_arg_string)
    w << "  FIX_UNUSED (val);\n";
  w << "\n"
       "  stop_char = 0;\n"
       "  found = 0;\n"
       "\n";
  write_update_arg_checks(w);
  write_update_arg_store(w);
  if (has_numeric_types())
    write_update_arg_numeric_check(w);
  w << "  /* store the original value */\n"
       "  switch(arg_type) {\n"
       "  case ARG_NO:\n";
  if (has_arg_flag)
    w << "  case ARG_FLAG:\n";
  w << "    break;\n"
       "  default:\n"
       "    if (value && orig_field) {\n"
       "      if (no_free) {\n"
       "        *orig_field = value;\n"
       "      } else {\n"
       "        if (*orig_field)\n"
       "          free (*orig_field); /* free previous string */\n"
       "        *orig_field = argwright_strdup (value);\n"
       "      }\n"
       "    }\n"
       "  }\n"
       "\n"
       "  return 0; /* OK */\n"
       "}\n"
       "\n";
}

// A missing argument is shown as an empty text, never as a null pointer.
void c_source_gen_class::write_update_arg_checks(template_writer &w)
{
  w << "  if (!multiple_option && prev_given && (*prev_given || (check_ambiguity && field_given && *field_given)))\n"
       "    {\n"
       "      if (short_opt != '-')\n"
       "        fprintf (stderr, \"%s: `--%s' (`-%c') option given more than once%s\\n\",\n"
       "               package_name, long_opt, short_opt,\n"
       "               (additional_error ? additional_error : \"\"));\n"
       "      else\n"
       "        fprintf (stderr, \"%s: `--%s' option given more than once%s\\n\",\n"
       "               package_name, long_opt,\n"
       "               (additional_error ? additional_error : \"\"));\n"
       "      return 1; /* failure */\n"
       "    }\n"
       "\n";
  if (check_possible_values)
    w << "  if (possible_values && (found = check_possible_values((value ? value : default_value), possible_values)) < 0)\n"
         "    {\n"
         "      if (short_opt != '-')\n"
         "        fprintf (stderr, \"%s: %s argument, \\\"%s\\\", for option `--%s' (`-%c')%s\\n\",\n"
         "          package_name, (found == -2) ? \"ambiguous\" : \"invalid\", (value ? value : \"\"), long_opt, short_opt,\n"
         "          (additional_error ? additional_error : \"\"));\n"
         "      else\n"
         "        fprintf (stderr, \"%s: %s argument, \\\"%s\\\", for option `--%s'%s\\n\",\n"
         "          package_name, (found == -2) ? \"ambiguous\" : \"invalid\", (value ? value : \"\"), long_opt,\n"
         "          (additional_error ? additional_error : \"\"));\n"
         "      return 1; /* failure */\n"
         "    }\n";
  else
    w << "  FIX_UNUSED (default_value);\n";
  w << "\n"
       "  if (field_given && *field_given && ! override)\n"
       "    return 0;\n"
       "  if (prev_given)\n"
       "    (*prev_given)++;\n"
       "  if (field_given)\n"
       "    (*field_given)++;\n"
       "  if (possible_values)\n"
       "    val = possible_values[found];\n"
       "\n";
}

void c_source_gen_class::write_update_arg_store(template_writer &w)
{
  w << "  switch(arg_type) {\n";
  if (has_arg_flag)
    w << "  case ARG_FLAG:\n"
         "    *((int *)field) = !*((int *)field);\n"
         "    break;\n";
  // int, short and float are converted in a wider type and stored only when
  // in range; long and long long take the conversion's own type.
  if (has_arg_int)
    w << "  case ARG_INT:\n"
         "    if (val) {\n"
         "      errno = 0;\n"
         "      long_value = strtol (val, &stop_char, 0);\n"
         "      out_of_range = errno == ERANGE || long_value < INT_MIN || long_value > INT_MAX;\n"
         "      if (!out_of_range) *((int *)field) = (int)long_value;\n"
         "    }\n"
         "    break;\n";
  if (has_arg_short)
    w << "  case ARG_SHORT:\n"
         "    if (val) {\n"
         "      errno = 0;\n"
         "      long_value = strtol (val, &stop_char, 0);\n"
         "      out_of_range = errno == ERANGE || long_value < SHRT_MIN || long_value > SHRT_MAX;\n"
         "      if (!out_of_range) *((short *)field) = (short)long_value;\n"
         "    }\n"
         "    break;\n";
  if (has_arg_long)
    w << "  case ARG_LONG:\n"
         "    if (val) {\n"
         "      errno = 0;\n"
         "      *((long *)field) = (long)strtol (val, &stop_char, 0);\n"
         "      out_of_range = errno == ERANGE;\n"
         "    }\n"
         "    break;\n";
  // strtod reports underflow too, with a result no larger than DBL_MIN;
  // only an overflow is refused. inf and nan given as text pass.
  if (has_arg_float)
    w << "  case ARG_FLOAT:\n"
         "    if (val) {\n"
         "      errno = 0;\n"
         "      double_value = strtod (val, &stop_char);\n"
         "      out_of_range = (errno == ERANGE && (double_value > DBL_MIN || double_value < -DBL_MIN))\n"
         "        || (double_value > FLT_MAX && double_value <= DBL_MAX)\n"
         "        || (double_value < -FLT_MAX && double_value >= -DBL_MAX);\n"
         "      if (!out_of_range) *((float *)field) = (float)double_value;\n"
         "    }\n"
         "    break;\n";
  if (has_arg_double)
    w << "  case ARG_DOUBLE:\n"
         "    if (val) {\n"
         "      errno = 0;\n"
         "      double_value = strtod (val, &stop_char);\n"
         "      out_of_range = errno == ERANGE && (double_value > DBL_MIN || double_value < -DBL_MIN);\n"
         "      if (!out_of_range) *((double *)field) = double_value;\n"
         "    }\n"
         "    break;\n";
  if (has_arg_longdouble)
    w << "  case ARG_LONGDOUBLE:\n"
         "    if (val) {\n"
         "      errno = 0;\n"
         "      double_value = strtod (val, &stop_char);\n"
         "      out_of_range = errno == ERANGE && (double_value > DBL_MIN || double_value < -DBL_MIN);\n"
         "      if (!out_of_range) *((long double *)field) = (long double)double_value;\n"
         "    }\n"
         "    break;\n";
  if (has_arg_longlong)
    w << "  case ARG_LONGLONG:\n"
         "    if (val) {\n"
         "      errno = 0;\n"
         "#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n"
         "      *((long long int*)field) = (long long int) strtoll (val, &stop_char, 0);\n"
         "#else\n"
         "      *((long *)field) = (long)strtol (val, &stop_char, 0);\n"
         "#endif\n"
         "      out_of_range = errno == ERANGE;\n"
         "    }\n"
         "    break;\n";
  if (has_arg_enum)
    w << "  case ARG_ENUM:\n"
         "    if (val) *((int *)field) = found;\n"
         "    break;\n";
  if (has_arg_string)
    w << "  case ARG_STRING:\n"
         "    if (val) {\n"
         "      string_field = (char **)field;\n"
         "      if (!no_free && *string_field)\n"
         "        free (*string_field); /* free previous string */\n"
         "      *string_field = argwright_strdup (val);\n"
         "    }\n"
         "    break;\n";
  w << "  default:\n"
       "    break;\n"
       "  }\n"
       "\n";
}

void c_source_gen_class::write_update_arg_numeric_check(template_writer &w)
{
  w << "  /* check numeric conversion */\n"
       "  switch(arg_type) {\n";
  if (has_arg_int)
    w << "  case ARG_INT:\n";
  if (has_arg_short)
    w << "  case ARG_SHORT:\n";
  if (has_arg_long)
    w << "  case ARG_LONG:\n";
  if (has_arg_float)
    w << "  case ARG_FLOAT:\n";
  if (has_arg_double)
    w << "  case ARG_DOUBLE:\n";
  if (has_arg_longdouble)
    w << "  case ARG_LONGDOUBLE:\n";
  if (has_arg_longlong)
    w << "  case ARG_LONGLONG:\n";
  w << "    if (val && (out_of_range || !(stop_char && *stop_char == '\\0'))) {\n"
       "      fprintf(stderr, \"%s: invalid numeric value: %s\\n\", package_name, val);\n"
       "      return 1; /* failure */\n"
       "    }\n"
       "    break;\n"
       "  default:\n"
       "    ;\n"
       "  }\n"
       "\n";
}
