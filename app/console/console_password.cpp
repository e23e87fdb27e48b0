/*
 * Builds the callback that asks for an archive's password. It writes the question to err, reads
 * one line from in with the terminal's echo off, and returns the line as a Secret, or nullopt at
 * end of input.
 */
#include "console_password.h"

#include <string>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common/words.h"

namespace ok {
namespace {

// Keeps what is typed off the screen while it lives, at a terminal.
class HiddenTyping {
  public:
    HiddenTyping() {
#ifdef _WIN32
        _input = GetStdHandle(STD_INPUT_HANDLE);
        // True only when the input is a terminal, its mode was saved and the echo was switched
        // off. With piped input it stays false, and the destructor leaves the mode alone.
        _hidden = _isatty(_fileno(stdin)) && GetConsoleMode(_input, &_mode) &&
                  SetConsoleMode(_input, _mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
#else
        _hidden = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &_mode) == 0;
        if (_hidden) {
            termios quiet = _mode;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            _hidden = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
#endif
    }
    ~HiddenTyping() {
        if (!_hidden) return;
#ifdef _WIN32
        SetConsoleMode(_input, _mode);
#else
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &_mode);
#endif
    }
    // A copy would put the saved mode back a second time, perhaps while another object is hiding
    // the typing.
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;
    bool hidden() const { return _hidden; }

  private:
    bool _hidden = false;
#ifdef _WIN32
    HANDLE _input = nullptr;
    DWORD _mode = 0;
#else
    termios _mode{};
#endif
};

}  // namespace

PasswordPrompt console_password_prompt(std::istream& in, std::ostream& err) {
    // Both streams are captured by reference and must outlive the returned prompt.
    return [&in, &err](const PasswordRequest& request) -> std::optional<Secret> {
        const std::string name = shown_name(utf8_from_path(request.archive.filename()));
        //: %1 is the archive's name in quotes.
        if (request.maybe_damaged)
            err << fill_in(OK_WORDS("Console", "The password is wrong, or %1 is damaged."), name)
                << "\n";
        else if (request.wrong)
            err << OK_WORDS("Console", "The password is wrong.") << "\n";
        err << fill_in(OK_WORDS("Console", "Password for %1: "), name) << std::flush;
        std::string line;
        bool read = false;
        {
            // The inner block ends this object's life right after the read, so the echo is back on
            // before the answer is handled. The user's Enter was not shown either, hence the line
            // break.
            const HiddenTyping hidden;
            read = static_cast<bool>(std::getline(in, line));
            if (hidden.hidden()) err << "\n";
        }
        if (!read) {
            Secret::wipe_text(line);
            err << "\n";
            return std::nullopt;
        }
        // A line piped in with Windows line ends keeps its '\r', which is not part of the
        // password. An empty line is still an answer, unlike end of input.
        if (!line.empty() && line.back() == '\r') {
            line.back() = '\0';
            line.pop_back();
        }
        return Secret::taken_from(line);
    };
}

}  // namespace ok
