#pragma once

// How the file managers' entry formats want a program's path written, so
// that any path (blanks, quotes, "$", backquotes, non-ASCII letters) reaches
// the program as one argument, unchanged.

#include <string>
#include <string_view>

namespace ok::shell {

// For a POSIX shell and for GLib's g_shell_parse_argv: in single quotes,
// each single quote written as '\''.
std::string shell_quoted(std::string_view text);

// For the Exec key of a desktop entry: in double quotes, with \ " ` $
// escaped by a backslash (freedesktop.org's desktop entry quoting),
// and % doubled, as field codes want it.
std::string desktop_exec_quoted(std::string_view text);

// % doubled, so that no field code (%f and the like) is read into `text`.
std::string without_field_codes(std::string_view text);

// A string value of a desktop entry or key file, as GLib reads it back:
// backslashes doubled, and line breaks, tabs and a leading blank escaped.
std::string key_file_value(std::string_view text);

// Character data of an XML element: & < > and quotes escaped.
std::string xml_escaped(std::string_view text);

}  // namespace ok::shell
