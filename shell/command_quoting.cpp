/*
 * Turns arbitrary text into a form that a shell, a desktop entry or XML reads back as the same
 * text. Each function makes one pass over the bytes and replaces only ASCII characters, so UTF-8
 * sequences go through unchanged. The escapings are separate layers: an Exec argument still needs
 * key_file_value() when it is written into a key file.
 */
#include "command_quoting.h"

namespace ok::shell {

std::string shell_quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one
            // added and a new one opened: it's becomes 'it'\''s'.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::string desktop_exec_quoted(std::string_view text) {
    std::string quoted = "\"";
    // Percent signs are doubled even inside the quotes, as field codes are otherwise expanded: 50%
    // $x becomes "50%% \$x".
    for (const char c : without_field_codes(text)) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string without_field_codes(std::string_view text) {
    std::string doubled;
    for (const char c : text) {
        if (c == '%') doubled += '%';
        doubled += c;
    }
    return doubled;
}

std::string key_file_value(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            value += "\\\\";
        } else if (c == '\n') {
            value += "\\n";
        } else if (c == '\t') {
            value += "\\t";
        } else if (c == '\r') {
            // A raw line break would end the value early, so it is written as an escape.
            value += "\\r";
        } else if (c == ' ' && i == 0) {
            // Only a leading blank needs this, because key file readers drop blanks after the
            // equals sign.
            value += "\\s";
        } else {
            value += c;
        }
    }
    return value;
}

std::string xml_escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                // Working by character keeps the ampersands added here from being escaped again.
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace ok::shell
