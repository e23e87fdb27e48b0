#pragma once

// The right-click verbs on Linux: entries in the per-user folders that the
// common file managers read, for every type of the format table.
//
//   KDE Dolphin          $XDG_DATA_HOME/kio/servicemenus/ombrelkastavel.desktop (executable)
//   Xfce Thunar          $XDG_CONFIG_HOME/Thunar/uca.xml, our three actions merged in
//   Cinnamon Nemo        $XDG_DATA_HOME/nemo/actions/ombrelkastavel-*.nemo_action
//   MATE Caja, PCManFM   $XDG_DATA_HOME/file-manager/actions/ombrelkastavel-*.desktop
//   all of them          $XDG_DATA_HOME/mime/packages/ombrelkastavel-szip.xml, the .szip file type

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ok::shell {

// A failure to install or remove the entries, with the reason the user reads.
class FileManagerError : public std::runtime_error {
  public:
    explicit FileManagerError(const std::string& text) : std::runtime_error(text) {}
};

// Where one user's file-manager settings live.
struct UserFolders {
    std::filesystem::path data_home;    // $XDG_DATA_HOME, else ~/.local/share
    std::filesystem::path config_home;  // $XDG_CONFIG_HOME, else ~/.config
    std::vector<std::filesystem::path>
        config_dirs;  // $XDG_CONFIG_DIRS, else /etc/xdg (Thunar's defaults)

    static UserFolders of_current_user();
};

// Writes every entry, each starting `exe` (the main program) with the
// command line the registry verbs use, and the .szip file type. All or
// nothing: when anything cannot be written (an unwritable folder, a uca.xml
// that is not well-formed, which is never overwritten), nothing is changed
// and FileManagerError says why. Installing again rewrites the same files.
void install_file_manager_entries(const UserFolders& folders, const std::string& exe);

// Removes our entries, and only ours: the user's other Thunar actions stay
// byte for byte; files and folders that only we made are gone afterwards.
// All or nothing, as install.
void uninstall_file_manager_entries(const UserFolders& folders);

// Whether the entries are installed: the one probe is Dolphin's service menu.
bool file_manager_entries_installed(const UserFolders& folders);

}  // namespace ok::shell
