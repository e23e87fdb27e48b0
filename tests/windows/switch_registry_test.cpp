// The main window's switch on Windows: flipping it registers the verbs in
// the current user's real registry (Wine's, in the tests) and flipping it
// back removes them. The registry is read back with the Win32 calls
// themselves, not through the code under test.

#include <windows.h>

#include <QtTest>

#include "context_menu_control.h"
#include "fake_dialogs.h"
#include "main_window.h"

namespace ok {
namespace {

// Any failure to open the key, not just its absence, gives false.
bool key_exists(const wchar_t* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// A null value name reads the key's default value, where a verb's command stands. `size` counts
// bytes, not characters: 2048 for the 1024 wide ones here. A missing, longer or non-REG_SZ value
// gives an empty string, which the searches in the test then reject.
std::wstring default_value(const wchar_t* path) {
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CURRENT_USER, path, nullptr, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS)
        return {};
    return data;
}

// Paths below HKEY_CURRENT_USER. Two verbs on two extensions are sampled, not every pair.
constexpr const wchar_t* EXTRACT_HERE =
    L"Software\\Classes\\SystemFileAssociations\\.zip\\shell\\OmbrelKastavel.extract_here\\command";
constexpr const wchar_t* SHOW_CONTENTS =
    L"Software\\Classes\\SystemFileAssociations\\.7z\\shell\\OmbrelKastavel.contents\\command";
constexpr const wchar_t* FILE_TYPE = L"Software\\Classes\\OmbrelKastavel.szipfile";

}  // namespace

class SwitchRegistryTest : public QObject {
    Q_OBJECT
  private slots:
    // One slot covers the whole round trip, because the second click undoes what the first wrote.
    // `dialogs` and `real_registration` are declared before the window so that they outlive it.
    void switch_writes_and_removes_the_verbs() {
        testing::FakeDialogs dialogs;
        ShellContextMenu real_registration;
        MainWindow window("", dialogs, real_registration);
        // The user's registry must start without the verbs, or the first click would remove them.
        // A failed QVERIFY leaves the slot at once, so a run that fails between the clicks keeps
        // its keys for the next one.
        QVERIFY(!window.context_menu_switch()->isChecked());
        QVERIFY(!key_exists(EXTRACT_HERE));

        window.context_menu_switch()->click();
        QVERIFY(window.context_menu_switch()->isChecked());
        QVERIFY(key_exists(FILE_TYPE));
        const std::wstring command = default_value(EXTRACT_HERE);
        // Searched for rather than compared whole, as the folder before the program's name varies.
        // The quotes around %1 keep a path with spaces one argument.
        QVERIFY2(command.find(L"OmbrelKastavel.exe\" --extract-here \"%1\"") != std::wstring::npos,
                 QString::fromStdWString(command).toUtf8().constData());
        const std::wstring contents = default_value(SHOW_CONTENTS);
        QVERIFY2(contents.find(L"OmbrelKastavel.exe\" --contents \"%1\"") != std::wstring::npos,
                 QString::fromStdWString(contents).toUtf8().constData());
        QCOMPARE(dialogs.shown.last(),
                 QString("information|Context menu registered|Right-click menu installed for "
                         "every archive format this program reads."));

        window.context_menu_switch()->click();
        QVERIFY(!window.context_menu_switch()->isChecked());
        QVERIFY(!key_exists(EXTRACT_HERE));
        QVERIFY(!key_exists(SHOW_CONTENTS));
        QVERIFY(!key_exists(FILE_TYPE));
        QCOMPARE(dialogs.shown.last(),
                 QString("information|Context menu removed|Right-click menu entries removed."));
    }
};

}  // namespace ok

// Supplies main() and runs the private slots. The .moc include must follow, since the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(ok::SwitchRegistryTest)
#include "switch_registry_test.moc"
