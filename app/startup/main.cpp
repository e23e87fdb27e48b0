// The program's entry point: reads the command line, then runs exactly one
// window until it closes, or hands its archives to the instance that is
// already extracting.

#include <QApplication>
#include <QMessageBox>
#include <clocale>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

#include "api/memory_reuse.h"
#include "appearance.h"
#include "command_line.h"
#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "common_words.h"
#include "console_commands.h"
#include "console_output.h"
#include "console_password.h"
#include "contents_window.h"
#include "dialogs.h"
#include "instance_channel.h"
#include "main_window.h"
#include "private_temp_folder.h"
#include "program_identity.h"
#include "silent_progress_window.h"
#include "termination_signals.h"
#include "translations.h"

namespace {

// Whether a window shown is seen by anyone: not on Qt's offscreen or
// minimal platform (a script's, a service's).
bool windows_can_be_seen() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

bool names_regular_file(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(ok::path_from_utf8(path), ignored);
}

// The arguments in UTF-8. Windows hands main() its arguments in the local
// 8-bit code page, where a Japanese file name on a Western system is lost:
// take them from the wide command line instead.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
    std::vector<std::string> arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; wide != nullptr && i < count; ++i)
        arguments.push_back(ok::utf8_from_path(std::filesystem::path(wide[i])));
    LocalFree(wide);
#else
    arguments.assign(argv, argv + argc);
#endif
    return arguments;
}

// The jobs with absolute paths: they may be handed to an instance started
// from another folder.
std::vector<ok::ExtractionTask> absolute_jobs(std::vector<ok::ExtractionTask> jobs) {
    for (ok::ExtractionTask& job : jobs) {
        std::error_code ignored;
        job.archive =
            ok::utf8_from_path(std::filesystem::absolute(ok::path_from_utf8(job.archive), ignored));
        job.destination = ok::utf8_from_path(
            std::filesystem::absolute(ok::path_from_utf8(job.destination), ignored));
    }
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    ok::keep_standard_descriptors_taken();
    ok::keep_freed_memory_for_reuse();
    // The user's language, for every text from the command line's on.
    static ok::Translations translations;
    translations.use_for_the_core();
    const std::vector<std::string> arguments = utf8_arguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    const auto parsed = ok::_parse_args(static_cast<int>(pointers.size()), pointers.data());
    if (const auto* usage = std::get_if<ok::UsageError>(&parsed)) {
        ok::reach_the_console();
        std::cerr << usage->text;
        return ok::STATUS_USAGE;
    }
    const ok::LaunchPlan plan =
        ok::plan_launch(std::get<ok::CommandLine>(parsed), names_regular_file);
    if (plan.kind == ok::LaunchPlan::Kind::help || plan.kind == ok::LaunchPlan::Kind::version) {
        ok::reach_the_console();
        std::cout << (plan.kind == ok::LaunchPlan::Kind::help ? ok::help_text()
                                                              : ok::version_text());
        return ok::STATUS_WHOLE;
    }
    // The console operations need no window.
    if (plan.kind == ok::LaunchPlan::Kind::test || plan.kind == ok::LaunchPlan::Kind::list) {
        ok::reach_the_console();
        std::setlocale(LC_ALL, "C.UTF-8");
        ok::Passwords passwords(ok::console_password_prompt(std::cin, std::cerr));
        if (plan.kind == ok::LaunchPlan::Kind::test)
            return ok::test_archives(plan.tested, std::cout, names_regular_file, &passwords);
        return ok::list_members(plan.archive, std::cout, std::cerr, names_regular_file, &passwords);
    }

    QApplication application(argc, argv);
    translations.install_into(application);
    // Archive readers decode entry names through the C locale: make it UTF-8.
    std::setlocale(LC_ALL, "C.UTF-8");
    QApplication::setApplicationName(ok::APP_NAME);
    QApplication::setApplicationVersion(ok::VERSION);
    ok::apply_appearance(application);
    ok::QtDialogs dialogs;
    ok::close_windows_on_termination_signals();
    // Members opened from an archive by a run that ended without tidying up.
    ok::PrivateTempFolder::sweep_leftovers();

    std::unique_ptr<QWidget> window;
    std::unique_ptr<ok::InstanceChannel> channel;
    const ok::SilentProgressWindow* silent_window = nullptr;
    switch (plan.kind) {
        case ok::LaunchPlan::Kind::archive_missing:
            dialogs.error(nullptr, ok::APP_NAME,
                          plan.archive.empty()
                              ? QString::fromStdString(ok::no_archive_given())
                              : QString::fromStdString(ok::archive_not_found()) + "\n" +
                                    QString::fromStdString(ok::escaped_name(plan.archive)));
            return ok::STATUS_MISSING;
        case ok::LaunchPlan::Kind::silent_extraction: {
            std::vector<ok::ExtractionTask> jobs = absolute_jobs(plan.jobs);
            // Nobody could answer a question no one sees: the safe choice.
            if (!plan.on_conflict_given && !windows_can_be_seen())
                for (ok::ExtractionTask& job : jobs) job.on_conflict = ok::ConflictPolicy::skip;
            // One window for every archive chosen together: a file manager
            // that starts one process per file meets the first one here.
            auto claim = ok::InstanceChannel::Claim::alone;
            if (const auto place = ok::user_channel_place()) {
                channel = std::make_unique<ok::InstanceChannel>(*place);
                claim = channel->claim(jobs);
                // The instance that took them tells how they ended: a
                // script waits for its archives and hears the same status.
                if (claim == ok::InstanceChannel::Claim::handed_off)
                    return channel->wait_until_done() ? ok::STATUS_WHOLE : ok::STATUS_DAMAGED;
            }
            auto silent = std::make_unique<ok::SilentProgressWindow>(jobs, dialogs);
            silent_window = silent.get();
            if (claim == ok::InstanceChannel::Claim::first) {
                channel->on_jobs = [queue = silent.get()](auto more, auto done) {
                    return queue->enqueue(std::move(more), std::move(done));
                };
                silent->stay_reachable_for(ok::InstanceChannel::SELECTION_SPREAD_MS);
            }
            // Its last moments may be spent hidden: its end is the program's.
            QObject::connect(silent.get(), &ok::SilentProgressWindow::finished, qApp,
                             &QCoreApplication::quit, Qt::QueuedConnection);
            window = std::move(silent);
            break;
        }
        case ok::LaunchPlan::Kind::main_window:
            // (Shown whole: "disc.iso" would give the destination "disc".)
            window = ok::make_main_window(plan.archive.empty()
                                              ? plan.archive
                                              : absolute_jobs({{plan.archive, ""}})[0].archive,
                                          dialogs);
            break;
        case ok::LaunchPlan::Kind::contents:
            window = std::make_unique<ok::ContentsWindow>(
                QString::fromStdString(absolute_jobs({{plan.archive, ""}})[0].archive), dialogs);
            break;
        case ok::LaunchPlan::Kind::test:
        case ok::LaunchPlan::Kind::list:
        case ok::LaunchPlan::Kind::help:
        case ok::LaunchPlan::Kind::version:
            return ok::STATUS_USAGE;  // (handled above)
    }
    window->show();
    const int status = QApplication::exec();
    if (channel) channel->close();
    // An extraction that failed or was stopped is not a success.
    if (silent_window != nullptr && !silent_window->all_extracted()) return ok::STATUS_DAMAGED;
    return status;
}
