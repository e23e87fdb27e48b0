// extract_driver ARCHIVE DEST [--password-on-stdin] [--replace]: extracts
// through extract_archive, the code both windows call, with a progress
// callback doing the window's own work per call (the fraction, the status
// text), so benchmarks time what a user waits for. An encrypted archive's
// password is read as a line from standard input when asked for; with
// --replace, members replace what stands in their place (else they leave
// it, the default). Prints the failure's text and ends 1 when it fails.

#include <atomic>
#include <cstdio>
#include <exception>
#include <iostream>
#include <mutex>
#include <string>

#include "api/archive_handler.h"
#include "api/memory_reuse.h"

int main(int argc, char** argv) {
    ok::keep_freed_memory_for_reuse();
    bool password_on_stdin = false;
    bool replace = false;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        password_on_stdin |= option == "--password-on-stdin";
        replace |= option == "--replace";
        if (option != "--password-on-stdin" && option != "--replace") argc = 0;
    }
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: extract_driver ARCHIVE DEST [--password-on-stdin] [--replace]\n");
        return 2;
    }
    ok::Passwords passwords([](const ok::PasswordRequest&) -> std::optional<ok::Secret> {
        std::string line;
        if (!std::getline(std::cin, line)) return std::nullopt;
        return ok::Secret::taken_from(line);
    });
    std::atomic<double> fraction{0.0};
    std::mutex status_lock;
    std::string status;
    const auto progress = [&](std::uint64_t done, std::uint64_t total, const std::string& name) {
        if (total > 0) fraction.store(static_cast<double>(done) / static_cast<double>(total));
        const std::lock_guard<std::mutex> hold(status_lock);
        status = "  " + name;
    };
    try {
        ok::ExtractionOptions options;
        if (password_on_stdin) options.passwords = &passwords;
        if (replace) options.on_conflict = ok::ConflictPolicy::replace;
        ok::extract_archive(argv[1], argv[2], progress, options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return status == "  Complete" ? 0 : 3;
}
