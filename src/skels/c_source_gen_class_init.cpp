// Clearing and initialising the options structure, the version and help
// printers, and the parameter record.
#include "c_source_gen_class.h"
#include "template_writer.h"

void c_source_gen_class::write_clearing(template_writer &w)
{
  w << "static\n"
       "void clear_given (struct " << field(args_info) << " *args_info)\n"
       "{\n";
  w.call(this, &c_source_gen_class::generate_given_init, 2).indent();
  w << "}\n"
       "\n"
       "static\n"
       "void clear_args (struct " << field(args_info) << " *args_info)\n"
       "{\n"
       "  FIX_UNUSED (args_info);\n"
       "  ";
  w.call(this, &c_source_gen_class::generate_clear_arg, 2);
  w << "\n"
       "}\n"
       "\n"
       "static\n"
       "void init_args_info(struct " << field(args_info) << " *args_info)\n"
       "{\n";
  if (has_hidden && has_details)
    w << "  init_full_help_array();";
  w << "\n";
  if (has_hidden || has_details)
    w << "  init_help_array();";
  w << "\n"
       "  ";
  w.call(this, &c_source_gen_class::generate_init_args_info, 2);
  w << "\n"
       "}\n"
       "\n";
}

void c_source_gen_class::write_printing(template_writer &w)
{
  w << "void\n"
    << field(parser_name) << "_print_version (void)\n"
       "{\n"
       "  printf (\"%s %s\\n\",\n"
       "     (strlen(" << field(package_var_name) << "_NAME) ? " << field(package_var_name)
    << "_NAME : " << field(package_var_name) << "),\n"
       "     " << field(version_var_name, 5) << ");\n"
       "\n"
       "  if (strlen(" << field(args_info) << "_versiontext) > 0)\n"
       "    printf(\"\\n%s\\n\", " << field(args_info) << "_versiontext);\n"
       "}\n"
       "\n"
       "static void print_help_common(void) {\n"
       "  " << field(parser_name) << "_print_version ();\n"
       "\n"
       "  if (strlen(" << field(args_info) << "_purpose) > 0)\n"
       "    printf(\"\\n%s\\n\", " << field(args_info) << "_purpose);\n"
       "\n"
       "  if (strlen(" << field(args_info) << "_usage) > 0)\n"
       "    printf(\"\\n%s\\n\", " << field(args_info) << "_usage);\n"
       "\n"
       "  printf(\"\\n\");\n"
       "\n"
       "  if (strlen(" << field(args_info) << "_description) > 0)\n"
       "    printf(\"%s\\n\\n\", " << field(args_info) << "_description);\n"
       "}\n"
       "\n";
  write_print_help_function(w, "_print_help", "_help");
  if (has_hidden)
    write_print_help_function(w, "_print_full_help", "_full_help");
  if (has_details)
    write_print_help_function(w, "_print_detailed_help", "_detailed_help");
}

void c_source_gen_class::write_print_help_function(template_writer &w, const char *function,
                                                   const char *array_suffix)
{
  w << "void\n"
    << field(parser_name) << function << " (void)\n"
       "{\n"
       "  int i = 0;\n"
       "  print_help_common();\n"
       "  while (" << field(args_info) << array_suffix << "[i])\n"
       "    printf(\"%s\\n\", " << field(args_info) << array_suffix << "[i++]);\n"
       "}\n"
       "\n";
}

void c_source_gen_class::write_init_and_params(template_writer &w)
{
  w << "void\n"
    << field(parser_name) << "_init (struct " << field(args_info) << " *args_info)\n"
       "{\n"
       "  clear_given (args_info);\n"
       "  clear_args (args_info);\n"
       "  init_args_info (args_info);\n";
  if (handle_unamed)
    w << "\n"
         "  args_info->inputs = 0;\n"
         "  args_info->inputs_num = 0;\n";
  w << "}\n"
       "\n"
       "void\n"
    << field(parser_name) << "_params_init(struct " << field(parser_name) << "_params *params)\n"
       "{\n"
       "  if (params)\n"
       "    {\n"
       "      params->override = 0;\n"
       "      params->initialize = 1;\n"
       "      params->check_required = 1;\n"
       "      params->check_ambiguity = 0;\n"
       "      params->print_errors = 1;\n"
       "    }\n"
       "}\n"
       "\n"
       "struct " << field(parser_name) << "_params *\n"
    << field(parser_name) << "_params_create(void)\n"
       "{\n"
       "  struct " << field(parser_name) << "_params *params =\n"
       "    (struct " << field(parser_name) << "_params *)malloc(sizeof(struct "
    << field(parser_name) << "_params));\n"
       "  " << field(parser_name) << "_params_init(params);\n"
       "  return params;\n"
       "}\n"
       "\n";
}
