#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "api/archive_handler.h"
#include "common/extraction_error.h"
#include "common/utf8_path.h"
#include "progress_recorder.h"
#include "temp_folder.h"

namespace ok::testing {

// A test folder holding one archive and the destination "out", for reader
// tests to extract into and then look around.
struct ExtractionSandbox {
    // Saves `bytes` as in<extension>, extracts it into dest and returns ""
    // on success, else the failure's text.
    std::string extract(const std::string& bytes, const std::string& extension) {
        archive = temp / ("in" + extension);
        write_bytes(archive, bytes);
        return extract_file(archive);
    }
    std::string extract_file(const std::filesystem::path& file) {
        progress.calls.clear();
        try {
            extract_archive(utf8_from_path(file), utf8_from_path(dest), progress.callback(),
                            options);
        } catch (const ExtractionError& error) {
            return error.what();
        }
        return "";
    }
    // Everything in the test folder that is neither the archive nor below dest.
    std::vector<std::string> escaped() const {
        std::vector<std::string> outside;
        for (const auto& item : std::filesystem::recursive_directory_iterator(temp.path())) {
            const std::filesystem::path relative = item.path().lexically_relative(temp.path());
            if (item.path() != archive && *relative.begin() != "out")
                outside.push_back(utf8_from_path(relative));
        }
        return outside;
    }

    // Every link below dest that leads outside it, judged by where it leads
    // on disk: a symbolic link whose resolved target is not below dest, or a
    // file whose hard links are not all found below dest.
    std::vector<std::string> links_leading_outside() const {
        std::vector<std::string> outside;
        if (!std::filesystem::exists(dest)) return outside;
        const std::filesystem::path root = std::filesystem::canonical(dest);
        std::vector<std::pair<std::filesystem::path, std::uintmax_t>> shared;
        for (const auto& item : std::filesystem::recursive_directory_iterator(dest)) {
            std::error_code error;
            if (item.is_symlink()) {
                const std::filesystem::path target =
                    std::filesystem::weakly_canonical(item.path(), error);
                const std::filesystem::path relative = target.lexically_relative(root);
                if (!error && (relative.empty() || *relative.begin() == ".."))
                    outside.push_back(utf8_from_path(item.path().lexically_relative(dest)));
            } else if (item.is_regular_file() &&
                       std::filesystem::hard_link_count(item.path(), error) > 1) {
                shared.emplace_back(item.path(),
                                    std::filesystem::hard_link_count(item.path(), error));
            }
        }
        for (const auto& [file, count] : shared) {
            std::uintmax_t inside = 0;
            for (const auto& [other, ignored] : shared)
                inside += std::filesystem::equivalent(file, other) ? 1u : 0u;
            if (inside < count) outside.push_back(utf8_from_path(file.lexically_relative(dest)));
        }
        return outside;
    }

    TempFolder temp;
    std::filesystem::path archive;
    std::filesystem::path dest = temp / "out";
    ProgressRecorder progress;
    // (a pick, passwords …) Members replace what stands in their place, as
    // the reader tests expect of a second extraction: the conflict tests
    // choose otherwise.
    ExtractionOptions options = replacing();

    static ExtractionOptions replacing() {
        ExtractionOptions replace;
        replace.on_conflict = ConflictPolicy::replace;
        return replace;
    }
};

}  // namespace ok::testing
