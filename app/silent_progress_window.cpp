#include "silent_progress_window.h"

#include <QMetaObject>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "app_info.h"
#include "appearance.h"
#include "archive_handler.h"
#include "background_task.h"
#include "dialogs.h"
#include "palette.h"
#include "utf8_path.h"

namespace ok {
namespace {

QLabel* make_label(const QString& text, int point_size, bool bold, const char* colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(point_size);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}  // namespace

SilentProgressWindow::SilentProgressWindow(std::string archive, std::string destination,
                                           Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      _archive(std::move(archive)),
      _destination(std::move(destination)),
      _dialogs(dialogs),
      _relay(this, [this](double fraction, const QString& status) {
          if (fraction >= 0.0) _bar->set_value(fraction);
          _set_status(status);
      }) {
    _build();
    QTimer::singleShot(START_DELAY_MS, this, &SilentProgressWindow::_start);
}

void SilentProgressWindow::_build() {
    setWindowTitle(QString(APP_NAME) + QString::fromUtf8(" – Extracting …"));
    setFixedSize(420, 160);
    fill_background(*this, CLR_SURFACE);
    set_window_icon_if_present(*this, "icon_extractor.ico");

    const QString file_name = QString::fromStdString(utf8_from_path(path_from_utf8(_archive).filename()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 0);
    layout->setSpacing(0);
    layout->addWidget(make_label("Extracting  " + file_name, 13, true, CLR_TEXT, this));
    layout->addSpacing(6);
    _bar = new SlimProgressBar(this);
    layout->addWidget(_bar);
    layout->addSpacing(6);
    _status = make_label(QString::fromUtf8("Preparing …"), 11, false, CLR_SUB, this);
    layout->addWidget(_status);
    layout->addStretch(1);
}

void SilentProgressWindow::_start() {
    // Closed by hand before the start: the user no longer wants the work.
    if (!isVisible()) return;
    start_background_task([this] { _work(); });
}

void SilentProgressWindow::_work() {
    const auto progress = [this](std::uint64_t done, std::uint64_t total, const std::string& name) {
        _relay.report(done, total, name);
    };
    try {
        extract_archive(_archive, _destination, progress);
        _relay.flush();
    } catch (const std::exception& failure) {
        _relay.flush();
        const QString text = QString::fromStdString(failure.what());
        // The box is modal: the window closes once the user has read it.
        _post([this, text] {
            _dialogs.error(this, "Extraction error", text);
            close();
        });
        return;
    }
    _post([this] {
        _bar->set_value(1.0);
        QTimer::singleShot(CLOSE_DELAY_MS, this, &QWidget::close);
    });
}

void SilentProgressWindow::_post(std::function<void()> step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void SilentProgressWindow::_set_status(const QString& text) {
    _status->setText(text);
    emit status_shown(text);
}

}  // namespace ok
