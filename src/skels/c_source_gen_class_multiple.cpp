// Options given several times: values collected in a temporary list while
// scanning, moved into the structure's arrays afterwards.
#include "c_source_gen_class.h"
#include "template_writer.h"

#include <string>

void c_source_gen_class::write_multiple_update(template_writer &w)
{
  w << "/**\n"
       " * @brief store information about a multiple option in a temporary list\n"
       " * @param list where to (temporarily) store multiple options\n"
       " */\n"
       "static\n"
       "int update_multiple_arg_temp(struct generic_list **list,\n"
       "               unsigned int *prev_given, const char *val,\n"
       "               const char *possible_values[], const char *default_value,\n"
       "               " << field(parser_name, 15) << "_arg_type arg_type,\n"
       "               const char *long_opt, char short_opt,\n"
       "               const char *additional_error)\n"
       "{\n"
       "  /* store single arguments */\n"
       "  char *multi_token;\n"
       "  const char *multi_next;\n"
       "\n"
       "  if (arg_type == ARG_NO) {\n"
       "    (*prev_given)++;\n"
       "    return 0; /* OK */\n"
       "  }\n"
       "\n"
       "  multi_token = get_multiple_arg_token(val);\n"
       "  multi_next = get_multiple_arg_token_next (val);\n"
       "\n"
       "  while (1)\n"
       "    {\n"
       "      add_node (list);\n"
       "      if (update_arg((void *)&((*list)->arg), &((*list)->orig), 0,\n"
       "          prev_given, multi_token, possible_values, default_value,\n"
       "          arg_type, 0, 1, 1, 1, long_opt, short_opt, additional_error)) {\n"
       "        if (multi_token) free(multi_token); /* free previous string */\n"
       "        return 1; /* failure */\n"
       "      }\n"
       "\n"
       "      if (multi_next)\n"
       "        {\n"
       "          multi_token = get_multiple_arg_token(multi_next);\n"
       "          multi_next = get_multiple_arg_token_next (multi_next);\n"
       "        }\n"
       "      else\n"
       "        break;\n"
       "    }\n"
       "\n"
       "  return 0; /* OK */\n"
       "}\n"
       "\n"
       "/**\n"
       " * @brief free the passed list (including possible string argument)\n"
       " */\n"
       "static\n"
       "void free_list(struct generic_list *list, short string_arg)\n"
       "{\n"
       "  if (list) {\n"
       "    struct generic_list *tmp;\n"
       "    while (list)\n"
       "      {\n"
       "        tmp = list;\n"
       "        if (string_arg && list->arg.string_arg)\n"
       "          free (list->arg.string_arg);\n"
       "        if (list->orig)\n"
       "          free (list->orig);\n"
       "        list = list->next;\n"
       "        free (tmp);\n"
       "      }\n"
       "  }\n"
       "}\n"
       "\n";
  write_update_multiple_arg(w);
}

namespace {

const char *const long_long_test = "#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n";

// "int" gives "int *"; "char *" gives "char **".
std::string pointer_to(const std::string &type)
{
  return type + (type.back() == '*' ? "*" : " *");
}

// A string array that holds only the default (its count is still 0) owns a
// copy of it, which the values about to be stored would overwrite.
std::string resize_array(const char *type, const char *)
{
  const std::string element(type), array = pointer_to(element), field = "*((" + pointer_to(array) + ")field)";
  std::string text;
  if (element == "char *")
    text = "if (! field_given && " + field + ")\n"
           "  free ((" + field + ")[0]); /* the default's copy */\n";
  return text + field + " = (" + array + ")realloc (" + field + ", (field_given + prev_given) * sizeof (" +
         element + ")); break;\n";
}

std::string store_from_list(const char *type, const char *member)
{
  const std::string array = pointer_to(type);
  return "(*((" + pointer_to(array) + ")field))[i + field_given] = tmp->arg." + member + "; break;\n";
}

std::string store_default(const char *type, const char *member)
{
  const std::string element(type), array = pointer_to(element), field = "*((" + pointer_to(array) + ")field)";
  const std::string value = element == "char *" ? std::string("argwright_strdup (default_value->string_arg)")
                                                : "default_value->" + std::string(member);
  return "if (! " + field + ") {\n"
         "  " + field + " = (" + array + ")malloc (sizeof (" + element + "));\n"
         "  (" + field + ")[0] = " + value + ";\n"
         "}\n"
         "break;\n";
}

} // namespace

// The element types by type code; int and enumeration share one case.
void c_source_gen_class::write_multiple_type_cases(template_writer &w, const char *indent,
                                                   std::string (*statement)(const char *, const char *))
{
  const std::string in(indent);
  const std::string body_in = in + "  ";
  auto body = [&](const char *type, const char *member) {
    std::string text = statement(type, member);
    // every line of the statement goes under the case label
    std::string::size_type pos = 0;
    while (pos < text.size()) {
      std::string::size_type nl = text.find('\n', pos);
      w << body_in << text.substr(pos, nl + 1 - pos);
      pos = nl + 1;
    }
  };
  if (has_arg_int)
    w << in << "case ARG_INT:\n";
  if (has_arg_enum)
    w << in << "case ARG_ENUM:\n";
  if (has_arg_int || has_arg_enum)
    body("int", "int_arg");
  const struct {
    bool present;
    const char *constant;
    const char *type;
    const char *member;
  } cases[] = {
      {has_arg_short, "ARG_SHORT", "short", "short_arg"},
      {has_arg_long, "ARG_LONG", "long", "long_arg"},
      {has_arg_float, "ARG_FLOAT", "float", "float_arg"},
      {has_arg_double, "ARG_DOUBLE", "double", "double_arg"},
      {has_arg_longdouble, "ARG_LONGDOUBLE", "long double", "longdouble_arg"},
  };
  for (const auto &c : cases)
    if (c.present) {
      w << in << "case " << c.constant << ":\n";
      body(c.type, c.member);
    }
  if (has_arg_longlong) {
    w << in << "case ARG_LONGLONG:\n" << long_long_test;
    body("long long int", "longlong_arg");
    w << "#else\n";
    body("long", "longlong_arg");
    w << "#endif\n";
  }
  if (has_arg_string) {
    w << in << "case ARG_STRING:\n";
    body("char *", "string_arg");
  }
  w << in << "default:\n" << body_in << "break;\n";
}

void c_source_gen_class::write_update_multiple_arg(template_writer &w)
{
  w << "/**\n"
       " * @brief updates a multiple option starting from the passed list\n"
       " */\n"
       "static\n"
       "void update_multiple_arg(void *field, char ***orig_field,\n"
       "               unsigned int field_given, unsigned int prev_given, union generic_value *default_value,\n"
       "               " << field(parser_name, 15) << "_arg_type arg_type,\n"
       "               struct generic_list *list)\n"
       "{\n"
       "  int i;\n"
       "  struct generic_list *tmp;\n"
       "\n"
       "  if (prev_given && list) {\n"
       "    *orig_field = (char **) realloc (*orig_field, (field_given + prev_given) * sizeof (char *));\n"
       "\n"
       "    switch(arg_type) {\n";
  write_multiple_type_cases(w, "    ", resize_array);
  w << "    }\n"
       "\n"
       "    for (i = (int) prev_given - 1; i >= 0; --i)\n"
       "      {\n"
       "        tmp = list;\n"
       "\n"
       "        switch(arg_type) {\n";
  write_multiple_type_cases(w, "        ", store_from_list);
  w << "        }\n"
       "        (*orig_field) [i + field_given] = list->orig;\n"
       "        list = list->next;\n"
       "        free (tmp);\n"
       "      }\n"
       "  } else { /* set the default value */\n"
       "    if (default_value && ! field_given) {\n"
       "      switch(arg_type) {\n";
  write_multiple_type_cases(w, "      ", store_default);
  w << "      }\n"
       "      if (!(*orig_field)) {\n"
       "        *orig_field = (char **) malloc (sizeof (char *));\n"
       "        (*orig_field)[0] = 0;\n"
       "      }\n"
       "    }\n"
       "  }\n"
       "}\n"
       "\n";
}
