#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace ok::testing {

// A fresh folder per test, removed afterwards unless the test failed, so a
// failure leaves its evidence behind.
class TempFolder {
  public:
    TempFolder() {
        const auto base = std::filesystem::temp_directory_path() / "ombrelkastavel-tests";
        std::filesystem::create_directories(base);
        // Tests of one program run in parallel processes: names must differ
        // between processes as well as within one.
        static std::random_device entropy;
        for (;;) {
            _path = base / ("t" + std::to_string(entropy()) + "-" + std::to_string(entropy()));
            if (std::filesystem::create_directory(_path)) break;
        }
    }
    ~TempFolder() {
        if (::testing::Test::HasFailure()) {
            std::cerr << "kept test folder: " << _path.string() << "\n";
            return;
        }
        remove_tree(_path);
    }

    // Removes `path` and all below it, paths past 260 characters too: on
    // Windows MinGW's std::filesystem::remove_all stops at them even in the
    // long form, or loops on them for ever in the short one, so the walk
    // goes entry by entry in the long form ("\\?\C:\…").
    static void remove_tree(const std::filesystem::path& path) {
        std::error_code error;
#ifdef _WIN32
        std::wstring absolute = std::filesystem::absolute(path, error).make_preferred().wstring();
        if (absolute.rfind(L"\\\\?\\", 0) != 0) absolute = L"\\\\?\\" + absolute;
        remove_below(std::filesystem::path(absolute));
#else
        std::filesystem::remove_all(path, error);
#endif
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

  private:
    // Each entry once, its own errors ignored: a walk that cannot loop.
    static void remove_below(const std::filesystem::path& path) {
        std::error_code error;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
            std::vector<std::filesystem::path> children;
            for (const auto& entry : std::filesystem::directory_iterator(path, error))
                children.push_back(entry.path());
            for (const std::filesystem::path& child : children) remove_below(child);
        }
        std::filesystem::remove(path, error);
    }

    std::filesystem::path _path;
};

inline void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below `root`, as sorted relative generic paths in UTF-8.
inline std::vector<std::string> files_below(const std::filesystem::path& root) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(root)) return names;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        if (item.is_directory()) continue;
        // UTF-8 on every platform (generic_string() is the local code page on Windows).
        const std::u8string name = item.path().lexically_relative(root).generic_u8string();
        names.emplace_back(name.begin(), name.end());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace ok::testing
