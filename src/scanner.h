// The description scanner: turns the text of an option-description file
// into tokens for the parser and keeps the position that error reports print.
#ifndef ARGWRIGHT_SCANNER_H
#define ARGWRIGHT_SCANNER_H

#include <cstddef>
#include <cstdio>

// Token codes shared by scanner and parser; single-character tokens are the
// character itself ('=', ',', '(', ')', '-'), 0 is the end of input.
enum description_token {
  PACKAGE = 258,
  VERSION,
  OPTION,
  DEFGROUP,
  GROUPOPTION,
  DEFMODE,
  MODEOPTION,
  YES,
  NO,
  ON,
  OFF,
  FLAG,
  PURPOSE,
  DESCRIPTION,
  USAGE,
  DEFAULT,
  GROUP,
  GROUPDESC,
  MODE,
  MODEDESC,
  MULTIPLE,
  ARGOPTIONAL,
  TYPESTR,
  SECTION,
  DETAILS,
  SECTIONDESC,
  TEXT,
  VERSIONTEXT,
  ARGS,
  VALUES,
  HIDDEN,
  DEPENDON,
  STRING,
  CHAR,
  ARGTYPE,
  SIZE,
  UNKNOWN_CHARACTER = 1000
};

// A keyword of the description language and the token it gives (with the
// argument type for ARGTYPE).  The table lists each token's own keyword
// first; tests walk it so that a new keyword is read, scanned and fuzzed.
struct scanner_keyword {
  const char *text;
  int token;
  int argtype;
};
extern const scanner_keyword description_keywords[];
extern const std::size_t description_keyword_count;

// Value of the token just returned: str for STRING and SIZE (a heap copy
// that the parser takes over), chr for CHAR, argtype for ARGTYPE.
union YYSTYPE {
  char *str;
  char chr;
  int argtype;
};

// Only first_line is set, and only for the option keywords.
struct YYLTYPE {
  int first_line;
  int first_column;
  int last_line;
  int last_column;
};

extern YYSTYPE yylval;
extern YYLTYPE yylloc;
extern char *yytext; // text of the last match, NUL-terminated
extern int yyleng;
extern char linebuf[1024]; // the current line, when reached by a counted line end
extern int tokenpos;       // column just after the last token
extern FILE *yyin;         // input; standard input when null

int yylex();

// Clears the scanner's state (input, mode, position, current line) so that
// another input can be read from yyin; the line counter is the model's.
void scanner_reset();

void update_count_line(char *str);
void updateTokenInfo(int pos);
void buffer(const char *s);
char *flush_buffer();

#endif
