#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "archive_handler.h"
#include "extraction_error.h"
#include "progress_recorder.h"
#include "temp_folder.h"
#include "utf8_path.h"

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
            extract_archive(utf8_from_path(file), utf8_from_path(dest), progress.callback());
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
            if (item.path() != archive && *relative.begin() != "out") outside.push_back(utf8_from_path(relative));
        }
        return outside;
    }

    TempFolder temp;
    std::filesystem::path archive;
    std::filesystem::path dest = temp / "out";
    ProgressRecorder progress;
};

}  // namespace ok::testing
