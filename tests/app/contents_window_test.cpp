// The contents window as a user drives it: the tree against what a listing
// gives, the filter, picking and extracting, opening a member, a drag's
// data and the test, each through the real job on a real archive.

#include "contents_window.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <set>

#include "api/archive_handler.h"
#include "archive_builder.h"
#include "common/member_pick.h"
#include "fake_dialogs.h"
#include "temp_folder.h"

namespace ok {

namespace fs = std::filesystem;
using testing::ArchiveBuilder;

// Each test makes its temporary folder before its window. Locals are destroyed in reverse order,
// so the window is gone before the folder object it works in.
class ContentsWindowTest : public QObject {
    Q_OBJECT

    testing::FakeDialogs dialogs;

    static QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

    // Only docs/ has an entry of its own; docs/sub, docs/sub/deeper and other exist merely as
    // parts of paths, so the tree has to make them up. Sizes are chosen by the texts: 5 + 4 + 5 =
    // 14 bytes below docs and 11 below other.
    static std::string sample(ArchiveBuilder::Format format) {
        ArchiveBuilder builder(format);
        builder.folder("docs/")
            .file("docs/a.txt", "alpha")
            .file("docs/sub/B.txt", "beta")
            .file("docs/sub/deeper/c.txt", "gamma")
            .file("other/d.txt", "delta delta");
        return builder.bytes();
    }

    // A window on `archive`, its reading done.
    std::unique_ptr<ContentsWindow> open(const fs::path& archive, const fs::path& temp) {
        auto window = std::make_unique<ContentsWindow>(q(archive), dialogs, nullptr, temp);
        // Attached only after the constructor has returned, so the signal must arrive through the
        // event loop, which runs inside wait().
        QSignalSpy read(window.get(), &ContentsWindow::reading_ended);
        // QVERIFY leaves its function with a bare return, which would not compile in one that
        // returns a value. Inside the lambda it does, but a failure is only recorded: the window
        // is still returned and the test goes on.
        [&] { QVERIFY(read.wait(20000)); }();
        return window;
    }

    // Call it directly after starting an action, with no event loop run in between. The spy sees
    // only what is emitted after it is made, so an action that had already ended would be waited
    // for until the time is up.
    static void wait_for_action(ContentsWindow& window) {
        QSignalSpy ended(&window, &ContentsWindow::action_ended);
        [&] { QVERIFY(ended.wait(20000)); }();
    }

    // Every path the view can show, opened or not, depth first.
    static std::set<std::string> shown_paths(ContentsWindow& window) {
        std::set<std::string> paths;
        // The invalid index stands for the root. Each round takes an index off the end, records
        // its children and puts them in line, until none are left. The indexes stay good because
        // the model is not changed during the walk.
        std::vector<QModelIndex> waiting{QModelIndex()};
        ContentsModel& model = window.model();
        while (!waiting.empty()) {
            const QModelIndex parent = waiting.back();
            waiting.pop_back();
            for (int row = 0; row < model.rowCount(parent); ++row) {
                const QModelIndex index = model.index(row, 0, parent);
                // Goes from row to id to tree node, so the path is that of the node behind the row
                // and not a text put together from what is displayed.
                paths.insert(model.tree().path_of(model.id_of(index)));
                waiting.push_back(index);
            }
        }
        return paths;
    }

    // Walks down from the root one path step at a time, comparing names exactly. The index is for
    // the rows as they are now; sorting or filtering can move them, so ask again afterwards rather
    // than keep it.
    static QModelIndex index_of(ContentsWindow& window, const std::string& path) {
        ContentsModel& model = window.model();
        QModelIndex at;
        for (const std::string_view step : member_path_steps(path)) {
            QModelIndex found;
            for (int row = 0; row < model.rowCount(at); ++row) {
                const QModelIndex child = model.index(row, 0, at);
                if (model.tree().name_of(model.id_of(child)) == step) found = child;
            }
            // A step with no matching row, for instance one the filter hides, ends the walk with
            // an invalid index.
            if (!found.isValid()) return {};
            at = found;
        }
        return at;
    }

    // Replaces the selection instead of adding to it, and marks whole rows, as a user's click
    // would.
    static void select(ContentsWindow& window, const std::vector<std::string>& paths) {
        QItemSelectionModel* selection = window.view().selectionModel();
        selection->clear();
        for (const std::string& path : paths)
            selection->select(index_of(window, path),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

  private slots:
    // QTest calls this before every test and every data row. The dialogs object is shared by all
    // of them, so without this the answers and recorded calls of one test would leak into the
    // next.
    void init() { dialogs = testing::FakeDialogs(); }

    void the_tree_holds_what_a_listing_gives_for_each_format_data() {
        // The format travels through the table as an int and is cast back in the test.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("extension");
        QTest::newRow("zip") << int(ArchiveBuilder::Format::zip) << ".zip";
        QTest::newRow("7z") << int(ArchiveBuilder::Format::seven_zip) << ".7z";
        QTest::newRow("tar") << int(ArchiveBuilder::Format::tar_pax) << ".tar";
        QTest::newRow("iso") << int(ArchiveBuilder::Format::iso) << ".iso";
        QTest::newRow("cpio") << int(ArchiveBuilder::Format::cpio) << ".cpio";
    }
    void the_tree_holds_what_a_listing_gives_for_each_format() {
        QFETCH(int, format);
        QFETCH(QString, extension);
        testing::TempFolder temp;
        const fs::path archive = temp / ("sample" + extension.toStdString());
        testing::write_bytes(archive, sample(static_cast<ArchiveBuilder::Format>(format)));
        // Every member and every folder on the way to one.
        std::set<std::string> listed;
        // Counted apart from the set, which also takes in folders that have no entry of their own.
        std::size_t members = 0;
        list_archive(archive.string(), [&](const Member& member) {
            // Names are brought to the form the tree uses. One that comes out empty has no row
            // there, so it must not be counted either.
            std::string path = member_path(member.name);
            if (path.empty()) return;
            ++members;
            // Adds every folder on the way: for "docs/sub/B.txt" the slashes at 4 and 8 give
            // "docs" and "docs/sub", and the full path follows after the loop. The set swallows
            // the repeats.
            for (std::size_t slash = path.find('/'); slash != std::string::npos;
                 slash = path.find('/', slash + 1))
                listed.insert(path.substr(0, slash));
            listed.insert(path);
        });
        const auto window = open(archive, temp.path());
        QCOMPARE(shown_paths(*window), listed);
        // Compares with entries read, not with rows: a folder that exists only as part of a path
        // is shown but is not a member.
        QCOMPARE(window->model().tree().members(), members);
        QVERIFY(window->status_text().contains(QString::number(members) + " members"));
        // Folders first, by name, numbers by value; a folder's size is all below it.
        window->model().sort(ContentsModel::SIZE, Qt::DescendingOrder);
        const QModelIndex docs = index_of(*window, "docs");
        QCOMPARE(docs.row(), 0);
        // The three files below docs, at any depth: 5 + 4 + 5.
        QCOMPARE(window->model().tree().node(window->model().id_of(docs)).size, 14u);
        // The folder sub holds 4 + 5 = 9 bytes against 5 for a.txt, and stands above it.
        QCOMPARE(window->model().index(0, 0, docs).data().toString(), QString("sub"));
        QCOMPARE(window->model().index(1, 0, docs).data().toString(), QString("a.txt"));
    }

    void the_filter_narrows_the_tree_to_matches_and_their_folders() {
        testing::TempFolder temp;
        const fs::path archive = temp / "sample.zip";
        testing::write_bytes(archive, sample(ArchiveBuilder::Format::zip));
        const auto window = open(archive, temp.path());
        const std::set<std::string> everything = shown_paths(*window);
        // Selected before, kept while the row is shown.
        select(*window, {"docs/sub/B.txt"});
        // Differs in case from the member B.txt, which must match all the same.
        window->filter_box().setText("b.TXT");
        // Retries while events are handled, because the rows may follow the typed text with a
        // delay.
        QTRY_COMPARE(shown_paths(*window),
                     (std::set<std::string>{"docs", "docs/sub", "docs/sub/B.txt"}));
        QCOMPARE(window->picked(), std::vector<std::string>{"docs/sub/B.txt"});
        // A matching folder keeps what is below it.
        window->filter_box().setText("sub");
        // Here docs stays as the way to sub, and everything below sub stays because sub itself
        // matches. docs/a.txt and other/d.txt match nothing and go.
        QTRY_COMPARE(shown_paths(*window),
                     (std::set<std::string>{"docs", "docs/sub", "docs/sub/B.txt", "docs/sub/deeper",
                                            "docs/sub/deeper/c.txt"}));
        window->filter_box().setText("nothing like it");
        QTRY_VERIFY(shown_paths(*window).empty());
        // With text in the filter, Escape empties it and the window stays open; with an empty
        // filter it closes the window, as a later test shows.
        QTest::keyClick(window.get(), Qt::Key_Escape);  // clears the filter
        QTRY_COMPARE(shown_paths(*window), everything);
    }

    void with_nothing_selected_extract_takes_what_the_filter_shows() {
        testing::TempFolder temp;
        const fs::path archive = temp / "sample.zip";
        testing::write_bytes(archive, sample(ArchiveBuilder::Format::zip));
        const auto window = open(archive, temp.path());
        window->filter_box().setText("b.TXT");
        QTRY_COMPARE(shown_paths(*window),
                     (std::set<std::string>{"docs", "docs/sub", "docs/sub/B.txt"}));
        // The folders docs and docs/sub are on view only as the way to the match. Were they picked
        // too, the whole of docs would be extracted.
        QCOMPARE(window->picked(), std::vector<std::string>{"docs/sub/B.txt"});
        window->filter_box().setText("sub");  // a folder that matches comes whole
        // Asked at once, without waiting for the rows to follow, so picked() must go by the text
        // now in the box and not by a view that may lag behind it.
        QCOMPARE(window->picked(), std::vector<std::string>{"docs/sub"});
        window->filter_box().setText("nothing like it");
        // An answer is ready on purpose: if the folder dialog did open, the extraction would go
        // ahead and both checks below would fail.
        dialogs.next_folder = q(temp / "out");
        window->extract_picked();  // nothing shown: nothing extracted, no folder asked for
        QVERIFY(!fs::exists(temp / "out"));
        QVERIFY(dialogs.opened_in.empty());
    }

    void names_unread_for_want_of_a_password_come_once_a_test_is_given_it() {
        testing::TempFolder temp;
        const fs::path archive = fs::path(OK_TEST_FIXTURES) / "encrypted" / "aes256_headers.7z";
        dialogs.passwords.clear();  // the reading's question: cancelled
        const auto window = open(archive, temp.path());
        // The reading ends, and says so, even when it was refused the names; open() would
        // otherwise have failed its wait.
        QVERIFY(shown_paths(*window).empty());
        dialogs.passwords = {"secret"};
        // Made before the test starts, and for the reading rather than the action: once the
        // password is known, the window reads the archive a second time, and the names come with
        // that.
        QSignalSpy read(window.get(), &ContentsWindow::reading_ended);
        window->test();
        QVERIFY(read.wait(20000));
        QVERIFY(shown_paths(*window).count("docs/hello.txt") == 1);
    }

    void sizes_are_named_as_they_are_counted() {
        // A fixed locale, so that the decimal separator is a point on every machine. The default
        // is global to the process, hence the reset at the end.
        QLocale::setDefault(QLocale::c());
        // 1536 / 1024 = 1.5, so the units are powers of 1024, as the name KiB says.
        QCOMPARE(size_text(1536), QString("1.5 KiB"));
        // Widened before the shift: 5 * 2^30 is 5,368,709,120, more than 32 bits can hold.
        QCOMPARE(size_text(std::uint64_t{5} << 30), QString("5.0 GiB"));
        QLocale::setDefault(QLocale::system());
    }

    void escape_or_ctrl_w_closes_the_window() {
        testing::TempFolder temp;
        const fs::path archive = temp / "sample.zip";
        testing::write_bytes(archive, sample(ArchiveBuilder::Format::zip));
        for (const QKeyCombination keys :
             {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
            // A new window for each key, since the one before has been closed. Its filter is
            // empty, so Escape has nothing to clear first.
            const auto window = open(archive, temp.path());
            window->show();
            // Waits until the window is really on the screen; otherwise it might be invisible from
            // the start and the last check would prove nothing.
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers());
            QTRY_VERIFY(!window->isVisible());
        }
    }

    void picked_members_are_extracted_where_the_user_chooses() {
        testing::TempFolder temp;
        const fs::path archive = temp / "sample.7z";
        testing::write_bytes(archive, sample(ArchiveBuilder::Format::seven_zip));
        const auto window = open(archive, temp.path());
        select(*window, {"docs/sub", "other/d.txt"});
        dialogs.next_folder = q(temp / "out");
        window->extract_picked();
        wait_for_action(*window);
        QCOMPARE(dialogs.opened_in.back(), q(temp.path()));  // starts at the archive's folder
        // Each picked item lands directly in the chosen folder without the folders above it:
        // docs/sub arrives as sub with all it holds, and other/d.txt as d.txt.
        QCOMPARE(testing::files_below(temp / "out"),
                 (std::vector<std::string>{"d.txt", "sub/B.txt", "sub/deeper/c.txt"}));
        QVERIFY(window->status_text().startsWith(QString::fromUtf8("Done  →  ")));
        // Cancelled folder dialog: nothing happens.
        dialogs.next_folder.clear();
        window->extract_picked();
        QVERIFY(!window->busy());
    }

#ifndef _WIN32  // (no symbolic links are made there)
    void a_link_picked_alone_is_written_as_the_link() {
        testing::TempFolder temp;
        const fs::path archive = temp / "links.tar";
        testing::write_bytes(archive, ArchiveBuilder(ArchiveBuilder::Format::tar_pax)
                                          .file("docs/a.txt", "alpha")
                                          .symlink("docs/here", "a.txt")
                                          .symlink("docs/away", "../../../../etc/passwd")
                                          .bytes());
        const auto window = open(archive, temp.path());
        QVERIFY(
            window->model().index(0, ContentsModel::NOTES, index_of(*window, "docs")).isValid());
        QCOMPARE(window->model()
                     .data(index_of(*window, "docs/here").siblingAtColumn(ContentsModel::NOTES),
                           Qt::DisplayRole)
                     .toString(),
                 QString::fromUtf8("Link → a.txt"));
        // Only the link is picked, not the a.txt it names.
        select(*window, {"docs/here"});
        dialogs.next_folder = q(temp / "out");
        window->extract_picked();
        wait_for_action(*window);
        // Reads the link's own text. Its target was not extracted with it, so a check that follows
        // the link would report that nothing is there.
        QCOMPARE(fs::read_symlink(temp / "out/here"), fs::path("a.txt"));
        // One that leads out is refused, and the user is told.
        select(*window, {"docs/away"});
        dialogs.next_folder = q(temp / "out2");
        window->extract_picked();
        wait_for_action(*window);
        // symlink_status looks at the link itself. A plain exists() would follow it and answer for
        // the target instead, missing a link that had been written.
        QVERIFY(!fs::exists(fs::symlink_status(temp / "out2/away")));
        QVERIFY(dialogs.shown.back().startsWith("error|Extraction error|'links.tar'"));
    }
#endif

    void a_member_opens_from_a_private_folder_removed_with_the_window() {
        testing::TempFolder temp;
        const fs::path archive = temp / "sample.zip";
        testing::write_bytes(archive, sample(ArchiveBuilder::Format::zip));
        // Declared outside the block so that the path can still be checked once the window has
        // been destroyed.
        fs::path opened;
        {
            const auto window = open(archive, temp.path());
            const QModelIndex member = index_of(*window, "other/d.txt");
            // The key acts on the current row, so that has to be set first; a selection is not
            // needed.
            window->view().setCurrentIndex(member);
            QTest::keyClick(&window->view(), Qt::Key_Return);  // as Enter or a double-click
            wait_for_action(*window);
            QCOMPARE(dialogs.opened_files.size(), 1);
            opened = fs::path(dialogs.opened_files.front().toStdString());
            QCOMPARE(opened.filename(), fs::path("d.txt"));
            QCOMPARE(testing::read_bytes(opened), std::string("delta delta"));
            // (below the user's own place there: <place>/open-…/1/d.txt)
            QVERIFY(opened.parent_path().parent_path().parent_path().parent_path() == temp.path());
            // A folder opens in the tree, not with an application.
            window->open_member(index_of(*window, "docs"));
            QVERIFY(!window->busy());
        }
        QVERIFY(!fs::exists(opened));
        // The archive is all that remains: the private folder is gone as well, not just the file
        // in it.
        QCOMPARE(testing::files_below(temp.path()), std::vector<std::string>{"sample.zip"});
    }

    void a_drag_carries_the_picked_items_extracted() {
        testing::TempFolder temp;
        const fs::path archive = temp / "sample.zip";
        testing::write_bytes(archive, sample(ArchiveBuilder::Format::zip));
        const auto window = open(archive, temp.path());
        // The picks overlap: c.txt lies below docs/sub, which is picked too.
        select(*window, {"docs/sub", "docs/sub/deeper/c.txt", "other/d.txt"});
        // The data is complete on return, with the files already on the disk, so there is no
        // action to wait for as with extract_picked().
        const std::unique_ptr<QMimeData> data = window->drag_data();
        QVERIFY(data != nullptr);
        QVERIFY(data->hasUrls());
        std::vector<std::string> names;
        for (const QUrl& url : data->urls()) {
            QVERIFY(url.isLocalFile());
            const fs::path file(url.toLocalFile().toStdString());
            QVERIFY(fs::exists(file));
            names.push_back(file.filename().string());
        }
        // The folder once: the member below it picked too comes with it.
        QCOMPARE(names, (std::vector<std::string>{"sub", "d.txt"}));
        window->view().selectionModel()->clear();
        // With nothing selected the result is null rather than data without URLs, so a caller must
        // check it before starting a drag.
        QVERIFY(window->drag_data() == nullptr);
    }

    void the_test_says_whether_the_archive_is_whole() {
        testing::TempFolder temp;
        const fs::path archive = temp / "sample.zip";
        // Uncompressed, so that the text can be found in the archive's bytes and altered there
        // later.
        std::string bytes = ArchiveBuilder(ArchiveBuilder::Format::zip, "zip:compression=store")
                                .file("a.txt", "the bytes of a")
                                .bytes();
        testing::write_bytes(archive, bytes);
        auto window = open(archive, temp.path());
        window->test();
        wait_for_action(*window);
        QCOMPARE(dialogs.shown.back(),
                 QString::fromUtf8("information|Test|'sample.zip' is whole: every member passed "
                                   "its check."));
        // A byte of the stored data flipped: the member is named.
        bytes[bytes.find("the bytes") + 4] ^= 1;
        testing::write_bytes(archive, bytes);
        // The same window tests again after the file was overwritten, so the test has to read from
        // the disk and not from anything kept since the first reading.
        window->test();
        wait_for_action(*window);
        QVERIFY(dialogs.shown.back().startsWith("error|Test|'sample.zip'"));
        QVERIFY(dialogs.shown.back().contains("a.txt"));
    }
};

}  // namespace ok

// One object runs all the slots, in the order they are declared, which is why init() has to reset
// what they share.
QTEST_MAIN(ok::ContentsWindowTest)
#include "contents_window_test.moc"
