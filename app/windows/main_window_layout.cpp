// The main window's look: header band, scrolling body of cards, footer.

#include <QHBoxLayout>
#include <QImageReader>
#include <QScrollArea>
#include <QVBoxLayout>

#include "accent_radio_button.h"
#include "api/archive_handler.h"
#include "appearance.h"
#include "card_frame.h"
#include "lanczos.h"
#include "main_window.h"
#include "palette.h"
#include "program_identity.h"
#include "resource_base.h"

namespace ok {
namespace {

// Builds the widgets of the main window and wires their signals to its handlers. The MainWindow
// constructor calls the three builders in turn, and they append header, scrolling body and footer
// to one root layout, so the order of the calls is the order on screen. The body builder fills the
// member pointers (fields, mode group, bar, status labels, buttons, switch) which the other
// methods use without a null check, so it must run before the constructor sets a text, a mode or a
// status. The free helpers above the builders set fonts, colours and sizes; Qt's parent ownership
// deletes the widgets with the window.
struct ModeChoice {
    const char* text;
    std::string_view mode;
};
// The order here is the order of the radio buttons. The texts are just marked for translation;
// _build_body passes them through tr() when it makes the buttons, so the context written here must
// stay that of MainWindow.
constexpr ModeChoice MODE_CHOICES[] = {
    {QT_TRANSLATE_NOOP("ok::MainWindow", "Extract to sub-folder  (same name as archive)"),
     MODE_SUBFOLDER},
    {QT_TRANSLATE_NOOP("ok::MainWindow", "Extract here  (same folder as archive)"), MODE_HERE},
    {QT_TRANSLATE_NOOP("ok::MainWindow", "Choose custom folder"), MODE_CUSTOM},
};

// A button of the height given, as wide as given or as its text needs,
// whichever is more: a translation may be longer than the English.
void at_least_wide(QPushButton* button, int width, int height) {
    button->setFixedHeight(height);
    // The Fixed policy keeps the layout from stretching the button past its size hint, and the
    // minimum lifts a narrower one: with 90 given, a hint of 70 becomes 90, while a hint of 120
    // gets 120. The layout asks for the hint later, so a font set after this call still counts.
    button->setMinimumWidth(width);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Starts from the font the widget already has, so its family stays as it was.
void set_font(QWidget* widget, int point_size, bool bold = false) {
    QFont font = widget->font();
    font.setPointSize(point_size);
    font.setBold(bold);
    widget->setFont(font);
}

// The minimum width is measured once, from the text given here; a later setText does not renew it.
// A label whose text changes has to allow for that, as _status does in _build_body.
QLabel* label(const QString& text, int point_size, bool bold, const QString& colour,
              QWidget* parent) {
    auto* result = new QLabel(text, parent);
    // The font has to be set before the size hint is read below, or the width would be measured in
    // the wrong size.
    set_font(result, point_size, bold);
    result->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    // (Never narrower than its text: a longer translation takes its room.)
    result->setMinimumWidth(result->sizeHint().width());
    return result;
}

// The height is fixed and the width is left to the layout, so the same helper serves for the
// header and footer and for the thin lines of 3 and 1 pixels beside them.
QWidget* band(const char* colour, int height, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setFixedHeight(height);
    fill_background(*widget, colour);
    return widget;
}

// Sets both roles, as a control may paint its text with either one.
void set_text_colour(QWidget* widget, const char* colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, QColor(colour));
    colours.setColor(QPalette::ButtonText, QColor(colour));
    widget->setPalette(colours);
}

QString button_style(const char* colour, const char* hover, const char* text, int radius) {
    // The first arg() call fills %1 to %3 together; each later call fills the lowest number left,
    // so the radius lands in %4 and the focus colour in %5. Changing the order of the calls would
    // put them in the wrong places. %1 appears twice: a disabled button keeps its background and
    // changes its text colour.
    return QString(
               "QPushButton { background: %1; color: %3; border: none; border-radius: %4px; }"
               "QPushButton:hover { background: %2; }"
               "QPushButton:disabled { background: %1; color: #9aa7b4; }"
               "QPushButton:focus { border: 2px solid %5; }")
        .arg(colour, hover, text)
        .arg(radius)
        .arg(CLR_FOCUS);
}

// The program's image for the header: the sharpest picture in the icon
// file, brought down to 36 × 36 with a Lanczos filter. Null when unreadable.
QPixmap header_image() {
    QImageReader reader(icon_path(ICON_FILE));
    // A null pixmap is a normal result: _build_header then leaves out the picture and its gap.
    if (!reader.canRead()) return {};
    QImage best;
    // imageCount() is 0 for formats that hold a single picture and may be -1 on an error, hence at
    // least one pass. The reader starts on the first picture, so the jump begins with the second.
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        // Pictures of 16, 48 and 32 pixels leave the one of 48. A failed read gives a null image
        // of width 0, which never replaces what is held; if every read fails, best stays null.
        if (image.width() > best.width()) best = image;
    }
    if (best.isNull()) return {};
    return QPixmap::fromImage(lanczos_resize(best, 36, 36));
}

// A white card without a stripe, for the progress and context-menu cards.
QVBoxLayout* plain_card(QVBoxLayout* parent, QWidget* owner) {
    // Returns the card's layout, not the card. Widgets made with another parent become the card's
    // children once they are added to it, which is why _build_body can create them on the content
    // widget.
    auto* card = new CardFrame(owner);
    auto* inner = new QVBoxLayout(card);
    inner->setContentsMargins(16, 12, 16, 12);
    inner->setSpacing(0);
    parent->addWidget(card);
    return inner;
}

}  // namespace

void MainWindow::_build_header(QVBoxLayout* root) {
    QWidget* header = band(CLR_HEADER, 66, this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(18);
    if (const QPixmap image = header_image(); !image.isNull()) {
        auto* picture = new QLabel(header);
        picture->setPixmap(image);
        picture->setFixedSize(36, 36);
        row->addWidget(picture, 0, Qt::AlignVCenter);
        row->addSpacing(8);
    }
    auto* name = new QWidget(header);
    // (A name in Latin letters reads left to right in a right-to-left window too.)
    name->setLayoutDirection(Qt::LeftToRight);
    auto* name_row = new QHBoxLayout(name);
    name_row->setContentsMargins(0, 0, 0, 4);
    name_row->setSpacing(0);
    // The program's name in two words, where its second capital begins.
    const QString whole = QString::fromUtf8(APP_NAME);
    // The search starts at 1 to pass over the first capital: "AbcDef" stops at 3 and gives "Abc"
    // in bold and "Def" in regular type. Without a second capital it runs to the end, and the
    // second label is empty.
    qsizetype second = 1;
    while (second < whole.size() && !whole[second].isUpper()) ++second;
    name_row->addWidget(label(whole.left(second), 20, true, CLR_HEADER_NAME, name), 0,
                        Qt::AlignBottom);
    name_row->addWidget(label(whole.mid(second), 20, false, CLR_ON_ACCENT, name), 0,
                        Qt::AlignBottom);
    row->addWidget(name);
    // The stretch takes the spare width, which pushes the version to the right edge.
    row->addStretch(1);
    row->addSpacing(20);
    row->addWidget(label(QString("v") + VERSION, 11, false, CLR_HEADER_VERSION, header));
    row->addSpacing(20);
    root->addWidget(header);
    root->addWidget(band(CLR_ACCENT, 3, this));
}

void MainWindow::_build_body(QVBoxLayout* root) {
    auto* scroll = new QScrollArea(this);
    scroll->setAccessibleName(tr("Extraction settings"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the view, so there is no sideways scrolling; the vertical
    // bar appears when the cards need more height than the window has, as after _fit_to_screen has
    // made it small.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(
        QString(
            "QScrollArea { background: %1; border: none; }"
            "QScrollBar:vertical { background: %1; width: 10px; margin: 2px; }"
            "QScrollBar::handle:vertical { background: %2; border-radius: 3px; min-height: 30px; }"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(CLR_BG, CLR_BORDER));
    auto* content = new QWidget(scroll);
    // The name ties the style sheet below to this one widget; a plain QWidget rule would paint the
    // background of the child widgets too.
    content->setObjectName("body");
    content->setStyleSheet(QString("QWidget#body { background: %1; }").arg(CLR_BG));
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(24, 18, 24, 18);
    body->setSpacing(0);

    auto* badges = new QHBoxLayout();
    badges->setSpacing(6);
    for (const BadgeTint& tint : BADGE_TINTS) {
        QLabel* badge = label(tint.extension, 11, true, tint.text, content);
        // This replaces the whole style sheet that label() set, so the text colour has to be given
        // again. The fixed size likewise overrides the minimum width from label().
        badge->setStyleSheet(QString("color: %1; background: %2; border-radius: 6px;")
                                 .arg(tint.text, tint.background));
        badge->setFixedSize(58, 26);
        badge->setAlignment(Qt::AlignCenter);
        badges->addWidget(badge);
    }
    badges->addStretch(1);
    body->addLayout(badges);
    body->addSpacing(14);

    QWidget* archive_card = _section_card(body, tr("ARCHIVE"), QColor(CLR_ACCENT));
    // _path_row sets this to its row, so that the Contents button can follow Browse on the same
    // line.
    QHBoxLayout* archive_row = nullptr;
    _archive_entry = _path_row(
        archive_card, tr("Select .szip  .zip  .7z  or  .rar  file"), [this] { _browse_archive(); },
        tr("Click Browse or drag an archive here"), &archive_row);
    archive_row->addSpacing(8);
    _contents_btn = new QPushButton(tr("Contents…"), archive_card);
    at_least_wide(_contents_btn, 100, 36);
    set_font(_contents_btn, 12);
    _contents_btn->setStyleSheet(button_style(CLR_BTN_SEC, CLR_BTN_SEC_H, CLR_TEXT, 6));
    _contents_btn->setCursor(Qt::PointingHandCursor);
    _contents_btn->setToolTip(tr("See what the archive holds and extract only some of it"));
    // The constructor fills the field after this connection is made, so a preloaded archive
    // enables the button through textChanged. Blanks alone leave it disabled; a bare pair of
    // quotes enables it, but _show_contents reads that as an empty path and returns.
    _contents_btn->setEnabled(false);
    connect(_contents_btn, &QPushButton::clicked, this, &MainWindow::_show_contents);
    connect(_archive_entry, &QLineEdit::textChanged, _contents_btn,
            [this](const QString& text) { _contents_btn->setEnabled(!text.trimmed().isEmpty()); });
    archive_row->addWidget(_contents_btn);

    QWidget* dest_card = _section_card(body, tr("DESTINATION"), QColor(CLR_ACCENT));
    _dest_entry = _path_row(
        dest_card, tr("Extract to folder"), [this] { _browse_dest(); },
        tr("Auto-filled from archive name"));
    // The whole path as the tip: a long one shows only its end.
    for (QLineEdit* entry : {_archive_entry, _dest_entry})
        connect(entry, &QLineEdit::textChanged, entry,
                [entry] { entry->setToolTip(entry->text()); });
    // Enter in either field starts; a destination typed is the user's own.
    connect(_archive_entry, &QLineEdit::returnPressed, this, &MainWindow::_start_extract);
    connect(_dest_entry, &QLineEdit::returnPressed, this, &MainWindow::_start_extract);
    // textEdited comes from the user's typing and not from setText. With textChanged, a
    // destination filled in by _mode_changed or _start_extract would count as typed and switch the
    // mode to custom.
    connect(_dest_entry, &QLineEdit::textEdited, this, [this] {
        _dest_typed = true;
        set_mode(qt_text(MODE_CUSTOM));
    });
    auto* modes = new QVBoxLayout();
    modes->setSpacing(0);
    modes->addSpacing(8);
    // The group is exclusive by default, so checking one button unchecks the others; mode()
    // depends on that.
    _modes = new QButtonGroup(this);
    for (const ModeChoice& choice : MODE_CHOICES) {
        auto* radio = new AccentRadioButton(tr(choice.text), dest_card);
        // This property is what links a button to its mode: mode() returns it and set_mode()
        // compares it, so neither depends on the translated text.
        radio->setProperty("mode", qt_text(choice.mode));
        set_font(radio, 12);
        set_text_colour(radio, CLR_SUB);
        _modes->addButton(radio);
        // clicked is not emitted by setChecked, so set_mode(), which _browse_dest calls itself,
        // does not open the folder dialog again. It does come from a click on the button already
        // checked, which lets the user choose another folder.
        connect(radio, &QRadioButton::clicked, this, [this] {
            // Choosing the custom folder is choosing a folder.
            if (mode() == qt_text(MODE_CUSTOM)) {
                // If the dialog is cancelled, the custom mode stays checked and the destination
                // keeps its text.
                _browse_dest();
                return;
            }
            _mode_changed();
        });
        modes->addSpacing(2);
        modes->addWidget(radio);
        modes->addSpacing(2);
    }
    // The cast relies on _section_card giving its inner widget a QVBoxLayout. The modes go below
    // the path row in the same card.
    static_cast<QVBoxLayout*>(dest_card->layout())->addLayout(modes);

    QVBoxLayout* progress = plain_card(body, content);
    _bar = new SlimProgressBar(content);
    _bar->setAccessibleName(tr("Extraction progress"));
    progress->addWidget(_bar);
    progress->addSpacing(6);
    _status = label(tr("Ready"), 12, false, CLR_SUB, content);
    // A long path never widens the window: it is elided (see _show_status).
    _status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Undoes the minimum that label() took from the first text; without this the line could not
    // shrink below the width of "Ready".
    _status->setMinimumWidth(0);
    // Beside it, how far and how fast a long extraction is.
    _amounts = label("", 12, false, CLR_SUB, content);
    _amounts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* status_row = new QHBoxLayout;
    status_row->setSpacing(12);
    // The status takes the width that the amounts leave over, and _show_status elides to that
    // width.
    status_row->addWidget(_status, 1);
    status_row->addWidget(_amounts, 0);
    progress->addLayout(status_row);
    body->addSpacing(12);

    body->addSpacing(2);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    _extract_btn = new QPushButton(_extract_text(), content);
    _extract_btn->setFixedHeight(46);
    set_font(_extract_btn, 14, true);
    // The second rule has the same selector as the one in button_style, and the later rule wins,
    // so it must stay at the end.
    _extract_btn->setStyleSheet(
        button_style(CLR_ACCENT, CLR_ACCENT_H, CLR_ON_ACCENT, 8) +
        QString("QPushButton:disabled { background: #7fb0e0; color: #eef4fb; }"));
    _extract_btn->setCursor(Qt::PointingHandCursor);
    connect(_extract_btn, &QPushButton::clicked, this, [this] { _start_extract(); });
    buttons->addWidget(_extract_btn, 1);
    buttons->addSpacing(8);
    // The constructor disables this after the build; _succeeded enables it, and the next start
    // disables it again.
    _open_btn = new QPushButton(tr("Open folder"), content);
    at_least_wide(_open_btn, 130, 46);
    set_font(_open_btn, 13);
    _open_btn->setStyleSheet(button_style(CLR_BTN_SEC, CLR_BTN_SEC_H, CLR_TEXT, 8));
    connect(_open_btn, &QPushButton::clicked, this, [this] { _open_dest_folder(); });
    buttons->addWidget(_open_btn);
    body->addLayout(buttons);
    body->addSpacing(10);

    QVBoxLayout* menu = plain_card(body, content);
    _menu_switch =
        new ToggleSwitch(tr("Register right-click context menu  (.szip .zip .7z .rar)"), content);
    set_font(_menu_switch, 12);
    set_text_colour(_menu_switch, CLR_SUB);
    // clicked rather than toggled: the constructor sets the switch to the state it finds with
    // setChecked, which must not install or remove anything. By the time of the click signal,
    // isChecked() already gives the new state.
    connect(_menu_switch, &ToggleSwitch::clicked, this, [this] { _toggle_context_menu(); });
    menu->addWidget(_menu_switch, 0, Qt::AlignLeft);
    // Takes the spare height of a tall window, so the cards keep together at the top.
    body->addStretch(1);

    // Set once the content has its layout; QScrollArea does not show a widget whose layout is
    // added afterwards. The scroll area owns the content from here on.
    scroll->setWidget(content);
    root->addWidget(scroll, 1);
}

// Appends to the end of the root layout, so it has to be called after _build_body. The line and
// the band have fixed heights, which leaves the rest to the scrolling body.
void MainWindow::_build_footer(QVBoxLayout* root) {
    root->addWidget(band(CLR_BORDER, 1, this));
    QWidget* footer = band(CLR_FOOTER, 28, this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(
        label(QString::fromUtf8(APP_NAME) + QString::fromUtf8("  •  SZIP · ZIP · 7-Zip · RAR"), 10,
              false, CLR_SUB, footer));
    row->addStretch(1);
    root->addWidget(footer);
}

QWidget* MainWindow::_section_card(QVBoxLayout* parent, const QString& title,
                                   const QColor& accent) {
    // The layout passed in must already be installed on a widget, or the card would have no owner
    // here.
    QWidget* owner = parent->parentWidget();
    auto* card = new CardFrame(owner, accent);
    auto* frame = new QHBoxLayout(card);
    // The left margin keeps the inner widget off the coloured stripe at the card's edge.
    frame->setContentsMargins(CardFrame::STRIPE_WIDTH, 0, 0, 0);
    frame->setSpacing(0);
    auto* inner = new QWidget(card);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(0);
    column->addWidget(label(title, 11, true, accent.name(), inner));
    column->addSpacing(8);
    frame->addWidget(inner);
    parent->addWidget(card);
    parent->addSpacing(12);
    // The inner widget is returned rather than the card, since callers add to its column; the
    // card's own layout is the horizontal one that makes room for the stripe.
    return inner;
}

QLineEdit* MainWindow::_path_row(QWidget* parent, const QString& text,
                                 const std::function<void()>& browse, const QString& placeholder,
                                 QHBoxLayout** row_made) {
    // The parent must have a QVBoxLayout, as the widgets from _section_card do; the cast does not
    // check it.
    auto* column = static_cast<QVBoxLayout*>(parent->layout());
    QLabel* title = label(text, 12, false, CLR_SUB, parent);
    column->addWidget(title);
    column->addSpacing(4);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    auto* entry = new QLineEdit(parent);
    // (Its name for a screen reader is the label above it.)
    title->setBuddy(entry);
    entry->setPlaceholderText(placeholder);
    entry->setFixedHeight(36);
    set_font(entry, 12);
    entry->setStyleSheet(
        QString("QLineEdit { background: %1; border: 1px solid %2; border-radius: 6px;"
                " padding: 0 8px; color: %3; }"
                "QLineEdit:focus { border-color: %4; }")
            .arg(CLR_INPUT_BG, CLR_BORDER, CLR_TEXT, CLR_ACCENT));
    // Dropped files go to the window, which treats them like Browse.
    entry->setAcceptDrops(false);
    row->addWidget(entry, 1);
    row->addSpacing(8);
    auto* button = new QPushButton(tr("Browse …"), parent);
    // (Two buttons read "Browse": each says for what.)
    button->setAccessibleDescription(text);
    at_least_wide(button, 90, 36);
    set_font(button, 12);
    button->setStyleSheet(button_style(CLR_BTN_SEC, CLR_BTN_SEC_H, CLR_TEXT, 6));
    button->setCursor(Qt::PointingHandCursor);
    // The connection keeps its own copy of the callback, so the temporary that _build_body passes
    // may go once this method returns.
    connect(button, &QPushButton::clicked, this, browse);
    // _set_editable goes through this list to disable the Browse buttons during an extraction; a
    // button left out would stay usable and could change the paths meanwhile.
    _browse_buttons.push_back(button);
    row->addWidget(button);
    column->addLayout(row);
    // Handed over after Browse was added, so what the caller adds comes to the right of it in a
    // left-to-right window.
    if (row_made != nullptr) *row_made = row;
    column->addSpacing(2);
    return entry;
}

}  // namespace ok
