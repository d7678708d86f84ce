// The main parsing function and the mode-conflict check it calls.
#include "c_source_gen_class.h"
#include "template_writer.h"

// j is deliberately not reset: each given option of the second mode is
// reported once.
void c_source_gen_class::write_check_modes(template_writer &w)
{
  w << "static int check_modes(\n"
       "  int given1[], const char *options1[],\n"
       "                       int given2[], const char *options2[])\n"
       "{\n"
       "  int i = 0, j = 0, errors = 0;\n"
       "\n"
       "  while (given1[i] >= 0) {\n"
       "    if (given1[i]) {\n"
       "      while (given2[j] >= 0) {\n"
       "        if (given2[j]) {\n"
       "          ++errors;\n"
       "          fprintf(stderr, \"%s: option %s conflicts with option %s\\n\",\n"
       "                  package_name, options1[i], options2[j]);\n"
       "        }\n"
       "        ++j;\n"
       "      }\n"
       "    }\n"
       "    ++i;\n"
       "  }\n"
       "\n"
       "  return errors;\n"
       "}\n"
       "\n";
}

// The four parameter copies are marked as used: only the option branches
// and the required check read them, and those may be absent.
void c_source_gen_class::write_parser_internal(template_writer &w)
{
  w << "int\n"
    << field(parser_name) << "_internal (\n"
       "  int argc, char **argv, struct " << field(args_info) << " *args_info,\n"
       "                        struct " << field(parser_name) << "_params *params, const char *additional_error)\n"
       "{\n"
       "  int c;\t/* Character of the parsed option.  */\n";
  if (multiple_options_with_default)
    w << "  union generic_value multiple_default_value;\n";
  w.call(this, &c_source_gen_class::generate_list_def, 2).indent();
  w << "  int error_occurred = 0;\n"
       "  struct " << field(args_info) << " local_args_info;\n"
       "\n"
       "  int override;\n"
       "  int initialize;\n"
       "  int check_required;\n"
       "  int check_ambiguity;\n";
  if (include_getopt)
    w << "\n"
         "  char *optarg;\n"
         "  int optind;\n"
         "  int opterr;\n"
         "  int optopt;\n";
  w << "\n"
       "  package_name = argv[0];\n"
       "\n"
       "  override = params->override;\n"
       "  initialize = params->initialize;\n"
       "  check_required = params->check_required;\n"
       "  check_ambiguity = params->check_ambiguity;\n"
       "  FIX_UNUSED (override);\n"
       "  FIX_UNUSED (check_required);\n"
       "  FIX_UNUSED (check_ambiguity);\n"
       "\n"
       "  if (initialize)\n"
       "    " << field(parser_name) << "_init (args_info);\n"
       "\n"
       "  " << field(parser_name) << "_init (&local_args_info);\n"
       "\n"
       "  optarg = 0;\n"
       "  optind = 0;\n"
       "  opterr = params->print_errors;\n"
       "  optopt = '?';\n"
       "\n";
  write_parser_scan_loop(w);
  w.call(this, &c_source_gen_class::generate_handle_group, 2).indent();
  w.call(this, &c_source_gen_class::generate_multiple_fill_array, 2).indent();
  w.call(this, &c_source_gen_class::generate_update_multiple_given, 2).indent();
  w.call(this, &c_source_gen_class::generate_check_modes, 2).indent();
  if (has_modes)
    // with a single mode no check calls it
    w << "  FIX_UNUSED (check_modes);\n";
  w << "\n";
  if (check_required_options)
    w << "  if (check_required)\n"
         "    {\n"
         "      error_occurred += " << field(parser_name)
      << "_required2 (args_info, argv[0], additional_error);\n"
         "    }\n"
         "\n";
  w << "  " << field(parser_name) << "_release (&local_args_info);\n"
       "\n"
       "  if ( error_occurred )\n"
       "    return (EXIT_FAILURE);\n"
       "\n";
  if (handle_unamed)
    write_parser_inputs(w);
  w << "  return 0;\n"
       "\n"
       "failure:\n"
       "  ";
  w.call(this, &c_source_gen_class::generate_list_free, 2);
  w << "\n"
       "  " << field(parser_name) << "_release (&local_args_info);\n"
       "  return (EXIT_FAILURE);\n"
       "}\n";
}

void c_source_gen_class::write_parser_scan_loop(template_writer &w)
{
  w << "  while (1)\n"
       "    {\n"
       "      int option_index = 0;\n"
       "\n"
       "      static struct option long_options[] = {\n";
  w.call(this, &c_source_gen_class::generate_long_option_struct, 8).indent();
  w << "        { 0,  0, 0, 0 }\n"
       "      };\n"
       "\n";
  if (include_getopt)
    w << "      custom_optarg = optarg;\n"
         "      custom_optind = optind;\n"
         "      custom_opterr = opterr;\n"
         "      custom_optopt = optopt;\n"
         "\n"
         "      c = custom_getopt_long (argc, argv, \"" << field(getopt_string)
      << "\", long_options, &option_index);\n"
         "\n"
         "      optarg = custom_optarg;\n"
         "      optind = custom_optind;\n"
         "      opterr = custom_opterr;\n"
         "      optopt = custom_optopt;\n";
  else
    w << "      c = getopt_long (argc, argv, \"" << field(getopt_string) << "\", long_options, &option_index);\n";
  w << "\n"
       "      if (c == -1) break;\t/* Exit from `while (1)' loop.  */\n"
       "\n"
       "      switch (c)\n"
       "        {\n";
  w.call(this, &c_source_gen_class::generate_handle_option, 8).indent();
  w << "        case 0:\t/* Long option with no short option */\n";
  w.call(this, &c_source_gen_class::generate_handle_no_short_option, 10).indent();
  // handle_question_mark is settled by the two sections just written.
  if (handle_question_mark)
    w << "        case '?':\t/* Invalid option.  */\n"
         "          /* `getopt_long' already printed an error message.  */\n"
         "          goto failure;\n"
         "\n";
  w << "        default:\t/* bug: option not considered.  */\n"
       "          fprintf (stderr, \"%s: option unknown: %c%s\\n\", " << field(package_var_name)
    << ", c, (additional_error ? additional_error : \"\"));\n"
       "          abort ();\n"
       "        } /* switch */\n"
       "    } /* while */\n"
       "\n";
}

// The embedded scanner never leaves the program name among the remaining
// arguments; the platform's may.
void c_source_gen_class::write_parser_inputs(template_writer &w)
{
  w << "  if (optind < argc)\n"
       "    {\n"
       "      int i = 0 ;\n"
       "      int found_prog_name = 0;\n"
       "      /* whether program name, i.e., argv[0], is in the remaining args\n"
       "         (this may happen with some implementations of getopt,\n"
       "          but surely not with the one included by argwright) */\n"
       "\n";
  if (!include_getopt)
    w << "      i = optind;\n"
         "      while (i < argc)\n"
         "        if (argv[i++] == argv[0]) {\n"
         "          found_prog_name = 1;\n"
         "          break;\n"
         "        }\n"
         "      i = 0;\n"
         "\n";
  // With initialize off the structure may hold a previous parse's arguments.
  w << "      while (args_info->inputs_num)\n"
       "        free (args_info->inputs[--args_info->inputs_num]);\n"
       "      free (args_info->inputs);\n"
       "\n"
       "      args_info->inputs_num = argc - optind - found_prog_name;\n"
       "      args_info->inputs =\n"
       "        (char **)(malloc ((args_info->inputs_num)*sizeof(char *))) ;\n"
       "      while (optind < argc)\n";
  if (include_getopt)
    w << "        args_info->inputs[ i++ ] = argwright_strdup (argv[optind++]) ;\n";
  else
    w << "        if (argv[optind++] != argv[0])\n"
         "          args_info->inputs[ i++ ] = argwright_strdup (argv[optind-1]) ;\n";
  w << "    }\n"
       "\n";
}
