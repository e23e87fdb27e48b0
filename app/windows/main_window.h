#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "extraction_job.h"
#include "slim_progress_bar.h"
#include "toggle_switch.h"

class QHBoxLayout;
class QVBoxLayout;

namespace ok {

class ContextMenuControl;
class Dialogs;

// A text of the core's (UTF-8) as Qt holds it.
inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The file-type choices of the open-archive dialog, in order: every format
// of the format table together, then each one, then all files.
struct ExtensionFilter {
    std::string description;  // in English, translated where shown
    std::string patterns;
    const char* context = "Formats";  // the translators' context of the description
};
std::vector<ExtensionFilter> extension_filters();

// A path as the user typed or pasted it: less the blanks around it, the
// quotes Windows' "Copy as path" puts around it, and the file:// of a URI
// a file manager copies.
QString typed_path(const QString& text);
inline const std::vector<ExtensionFilter> EXT_FILTER = extension_filters();

// The main window: pick an archive and a destination, choose where the
// output goes, extract on a worker thread with a live progress bar and
// status line, open the result, and switch the right-click verbs on and off.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    MainWindow(const QString& preload, Dialogs& dialogs, ContextMenuControl& context_menu,
               QWidget* parent = nullptr);

    // Handlers, called by the controls (and by tests, as a user would).
    void _browse_archive();
    void _browse_dest();
    void _mode_changed();
    void _start_extract();
    void _open_dest_folder();
    void _toggle_context_menu();
    // "Contents…": the chosen archive's contents window.
    void _show_contents();
    // Posts the status text and its colour to the interface thread.
    void _set_status(const QString& message, const QColor& colour);

    // The window's state, for the handlers and for tests.
    QString mode() const;
    void set_mode(const QString& mode);
    QLineEdit* archive_entry() const { return _archive_entry; }
    QLineEdit* destination_entry() const { return _dest_entry; }
    QPushButton* extract_button() const { return _extract_btn; }
    QPushButton* open_button() const { return _open_btn; }
    ToggleSwitch* context_menu_switch() const { return _menu_switch; }
    QString status_text() const { return _status_text; }
    QColor status_colour() const { return _status_colour; }
    double progress_value() const { return _bar->value(); }
    bool running() const { return _job.running(); }

    // Stops a running extraction and says so in the status line; false
    // when none was running.
    bool cancel();

  signals:
    // Every status text as it is shown, in order.
    void status_shown(const QString& text);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The big button's texts (each with room for its icon).
    static QString _extract_text();
    static QString _cancel_text();

    // Layout (main_window_layout.cpp).
    void _build_header(QVBoxLayout* root);
    void _build_body(QVBoxLayout* root);
    void _build_footer(QVBoxLayout* root);
    QWidget* _section_card(QVBoxLayout* parent, const QString& title, const QColor& accent);
    // `row`, when given, is set to the row of the field and its button.
    QLineEdit* _path_row(QWidget* parent, const QString& label, const std::function<void()>& browse,
                         const QString& placeholder = QString(), QHBoxLayout** row = nullptr);

    void _succeeded(const ExtractionTask& task);
    void _failed(const QString& reason, const QString& details);
    void _show_stopped();
    void _ended();
    // The fields, the modes and the Browse buttons; not while extracting.
    void _set_editable(bool editable);
    // `tell`: emit status_shown (a new text, not the same one elided anew).
    void _show_status(const QString& message, const QColor& colour, bool tell = true);
    // Keeps the window within the screen it is on.
    void _fit_to_screen();
    static constexpr int SCREEN_MARGIN = 48;  // the title bar and a little room

    Dialogs& _dialogs;
    ContextMenuControl& _context_menu;

    QLineEdit* _archive_entry = nullptr;
    QLineEdit* _dest_entry = nullptr;
    QButtonGroup* _modes = nullptr;
    SlimProgressBar* _bar = nullptr;
    QLabel* _status = nullptr;
    QLabel* _amounts = nullptr;  // bytes done of the total, speed, time left
    bool _cancelled = false;     // cancel() stopped the run, and told of it
    QString _status_text;        // whole; the label may show it elided
    QColor _status_colour;
    std::vector<QPushButton*> _browse_buttons;
    bool _dest_typed = false;  // the user typed the destination himself
    QString _running_name;     // the file name of the archive being extracted
    QPushButton* _extract_btn = nullptr;
    QPushButton* _open_btn = nullptr;
    QPushButton* _contents_btn = nullptr;
    ToggleSwitch* _menu_switch = nullptr;
    // The one extraction at a time; owned, so that it never outlives the
    // window (stopped on the way out).
    ExtractionJob _job;
};

// The main window, preloaded with `preload` ("" for none), switching the
// current user's real right-click registration.
std::unique_ptr<QWidget> make_main_window(const std::string& preload, Dialogs& dialogs);

}  // namespace ok
