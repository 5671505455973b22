// SPDX-License-Identifier: MIT
// The editor driven through its real widgets: editing by keyboard alone, undo and redo, the limits of the tree,
// the form's checks, and its file.

#include "EditorTestSupport.h"

#include "editor/SchemaForm.h"
#include "model/ProjectValues.h"
#include "model/MenuPlace.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>
#include <QUndoStack>

#include <signal.h>

#include <fstream>

using telvo::MenuPlace;
using telvo::editor::EditorWindow;

Q_DECLARE_METATYPE(telvo::MenuPlace)

namespace telvo {
char *toString(const MenuPlace &place)
{
    return QTest::toString(QString::fromStdString(describePlace(place)));
}
} // namespace telvo

class EditorWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString path_;
    std::unique_ptr<EditorWindow> window_;

    QTreeView *tree() const { return window_->findChild<QTreeView *>(QStringLiteral("menuTree")); }

    QAction *action(const QString &text) const
    {
        for (QAction *act : window_->actions()) {
            if (act->text().remove(QLatin1Char('&')) == text)
                return act;
        }
        qFatal("no action %s", qPrintable(text));
    }

    /// Tab until the field of the selected entry's key has the focus, as a user would.
    void tabTo(const QString &name)
    {
        for (int n = 0; n < 40; ++n) {
            QWidget *focus = QApplication::focusWidget();
            if (focus != nullptr && focus->objectName() == name)
                return;
            press(Qt::Key_Tab);
        }
        QFAIL(qPrintable(QStringLiteral("Tab never reached %1").arg(name)));
    }

    void save()
    {
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!window_->isWindowModified());
    }

private slots:
    void init()
    {
        QVERIFY(folder_.isValid());
        path_ = folder_.filePath(QStringLiteral("site.toml"));
        writeAll(path_, compiledInText());
        window_ = std::make_unique<EditorWindow>();
        QVERIFY(window_->openFile(path_.toStdString()));
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup()
    {
        window_->undoStack()->setClean();
        window_.reset();
    }

    void startsOnTheFirstMainItemWithTheTreeFocused()
    {
        QCOMPARE(QApplication::focusWidget(), tree());
        QCOMPARE(window_->selectedPlace(), (MenuPlace{1, 0, 0}));
        QCOMPARE(window_->windowTitle(), QStringLiteral("site.toml[*] — Telvo menu editor"));
        QVERIFY(!window_->isWindowModified());
        const EditorWindow fresh;
        QCOMPARE(fresh.windowTitle(), QStringLiteral("compiled-in site[*] — Telvo menu editor"));
        QCOMPARE(fresh.state().content, telvo::MenuContent);
    }

    // A four-item menu made from the compiled-in one by keyboard alone, saved, is what the command line prints for
    // the same file; undone to the start and saved again, the file is the start byte for byte.
    void keyboardAloneBuildsAMenuThatTheCommandLineReadsBack()
    {
        const QByteArray start = readAll(path_);
        // Three main items away: the selection stays at the first place.
        for (int n = 0; n < 3; ++n)
            press(Qt::Key_Delete);
        QCOMPARE(window_->state().content.MainItemCount(), 4);
        QVERIFY(window_->isWindowModified());
        // A new main item after the first, named in place.
        press(Qt::Key_Insert);
        QCOMPARE(window_->selectedPlace(), (MenuPlace{2, 0, 0}));
        QCOMPARE(window_->state().content.ItemLabel(2), "Новий розділ");
        QCOMPARE(window_->state().content.ItemUrl(2), "novyi_rozdil_u.html");
        QCOMPARE(QApplication::focusWidget(), tree());
        press(Qt::Key_F2);
        QTRY_VERIFY(QApplication::focusWidget() != tree());
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Про нас"));
        press(Qt::Key_Return);
        QTRY_COMPARE(window_->state().content.ItemLabel(2), "Про нас");
        // A sub item under it takes its page; its width set in the form.
        QTRY_COMPARE(QApplication::focusWidget(), tree());
        press(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(window_->selectedPlace(), (MenuPlace{2, 1, 0}));
        QCOMPARE(window_->state().content.ItemUrl(2), "");
        tabTo(QStringLiteral("sub item 2.1/width"));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("120"));
        press(Qt::Key_Tab);
        QCOMPARE(window_->state().content.SubItemWidth(2, 1), 120);
        // The last main item moves to the top; the one after it goes.
        tree()->setFocus();
        press(Qt::Key_End);
        QCOMPARE(window_->selectedPlace(), (MenuPlace{5, 0, 0}));
        for (int n = 0; n < 4; ++n)
            press(Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(window_->selectedPlace(), (MenuPlace{1, 0, 0}));
        press(Qt::Key_Down);
        press(Qt::Key_Delete);
        QCOMPARE(window_->state().content.MainItemCount(), 4);

        save();
        const QByteArray saved = readAll(path_);
        QCOMPARE(saved, printedByCommandLine(path_));
        QVERIFY(saved != start);

        const int steps = window_->undoStack()->index();
        for (int n = 0; n < steps; ++n)
            press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->undoStack()->index(), 0);
        QVERIFY(window_->isWindowModified()); // the file holds the edited menu
        save();
        QCOMPARE(readAll(path_), start);
    }

    void everyEditIsOneStepThatUndoesAndRedoes_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<MenuPlace>("at");
        QTest::newRow("add after") << "Add entry after" << MenuPlace{2, 3, 0};
        QTest::newRow("add child to a sub item with a page") << "Add child" << MenuPlace{2, 3, 0};
        QTest::newRow("add child to a sub item with links") << "Add child" << MenuPlace{2, 5, 0};
        QTest::newRow("delete a main item") << "Delete" << MenuPlace{3, 0, 0};
        QTest::newRow("delete a link") << "Delete" << MenuPlace{2, 5, 1};
        QTest::newRow("move a link up") << "Move up" << MenuPlace{2, 5, 2};
        QTest::newRow("move a main item down") << "Move down" << MenuPlace{1, 0, 0};
    }

    void everyEditIsOneStepThatUndoesAndRedoes()
    {
        QFETCH(QString, act);
        QFETCH(MenuPlace, at);
        QVERIFY(telvo::editor::holds(window_->state().content, at));
        window_->showState(window_->state(), at);
        const telvo::editor::EditorState before = window_->state();
        QVERIFY2(action(act)->isEnabled(), qPrintable(action(act)->toolTip()));
        action(act)->trigger();
        const telvo::editor::EditorState after = window_->state();
        QVERIFY(after != before);
        QCOMPARE(window_->undoStack()->count(), 1);
        // The edited menu keeps every rule of the file: printed and read back, it is the same menu.
        const auto reading = telvo::readProject(telvo::projectText(after.layout, after.content, after.markup, after.pageTemplate),
                                                "edited.toml", telvo::MenuContent);
        QVERIFY2(reading.project.has_value(),
                 reading.problems.empty() ? "" : reading.problems.front().text().c_str());
        QCOMPARE(reading.project->content, after.content);
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window_->state() == before);
        QCOMPARE(window_->selectedPlace(), at);
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(window_->state() == after);
    }

    void theLimitsDisableWhatWouldBreakThem_data()
    {
        QTest::addColumn<int>("mainItems");
        QTest::addColumn<MenuPlace>("at");
        QTest::addColumn<QString>("act");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ninth main item") << 8 << MenuPlace{8, 0, 0} << "Add entry after"
                                         << "The menu has 8 main items, the most it can hold.";
        QTest::newRow("last main item") << 1 << MenuPlace{1, 0, 0} << "Delete"
                                        << "The menu keeps at least one main item.";
        QTest::newRow("first goes no higher") << 7 << MenuPlace{2, 1, 0} << "Move up"
                                              << "The entry is the first of its level here.";
        QTest::newRow("last goes no lower") << 7 << MenuPlace{7, 0, 0} << "Move down"
                                            << "The entry is the last of its level here.";
        QTest::newRow("a link has no children") << 7 << MenuPlace{2, 5, 1} << "Add child"
                                                << "A sub2 link has no entries under it.";
    }

    void theLimitsDisableWhatWouldBreakThem()
    {
        QFETCH(int, mainItems);
        QFETCH(MenuPlace, at);
        QFETCH(QString, act);
        QFETCH(QString, reason);
        telvo::editor::EditorState state = window_->state();
        state.content.items.resize(static_cast<std::size_t>(mainItems), state.content.items.back());
        window_->showState(state, at);
        QVERIFY(!action(act)->isEnabled());
        QCOMPARE(action(act)->toolTip(), reason);
        const auto count = window_->undoStack()->count();
        QTest::keySequence(QApplication::focusWidget(), action(act)->shortcut());
        QCOMPARE(window_->undoStack()->count(), count);
    }

    void aRefusedValueShowsTheReadersMessageAndIsNotSaved_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // A number is a spin box over the reader's range (FormPageTest); the texts are checked as the reader checks.
        // What each kind of text accepts is the reader's, said once.
        const auto accepted = [](telvo::projectfile::TextKind kind) {
            return QStringLiteral("; accepted: ") + QString::fromUtf8(telvo::projectfile::acceptedText(kind).data());
        };
        using telvo::projectfile::TextKind;
        QTest::newRow("empty label") << 0 << "main item 1/label" << ""
                                     << "main item 1: label is empty" + accepted(TextKind::Label);
        QTest::newRow("folder outside the page") << 2 << "[menu]/image-path" << "../img/"
                                                 << "[menu]: image-path holds the part .." + accepted(TextKind::Folder);
        QTest::newRow("empty banner address") << 4 << "banner 1/address" << ""
                                              << "banner 1: address is empty" + accepted(TextKind::Target);
    }

    void aRefusedValueShowsTheReadersMessageAndIsNotSaved()
    {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QByteArray start = readAll(path_);
        auto *tabs = window_->findChild<QTabWidget *>(QStringLiteral("pages"));
        tabs->setCurrentIndex(page);
        auto *edit = window_->findChild<QLineEdit *>(field);
        QVERIFY(edit != nullptr);
        edit->setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            press(Qt::Key_Delete);
        else
            type(text);
        press(Qt::Key_Return);
        auto *problem = window_->findChild<QLabel *>(QStringLiteral("problem-") + field);
        QVERIFY(problem != nullptr);
        QVERIFY(problem->isVisible());
        QCOMPARE(problem->text(), message);
        QCOMPARE(window_->undoStack()->count(), 0);
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readAll(path_), start);
        QCOMPARE(window_->state().content, telvo::MenuContent);
    }

    // The style's page: its keys apply once the project draws its pictures; a bad colour is refused in the reader's
    // words, and the style saved is the one before it.
    void theStylePageDrawsThePicturesAndRefusesABadColour()
    {
        auto *tabs = window_->findChild<QTabWidget *>(QStringLiteral("pages"));
        tabs->setCurrentIndex(3);
        const QString colour = QStringLiteral("[style.main] closed/text");
        QVERIFY(!window_->findChild<QLineEdit *>(colour)->isEnabled());
        auto *drawn = window_->findChild<QCheckBox *>(QStringLiteral("[style]/style"));
        QVERIFY(drawn != nullptr);
        drawn->setFocus();
        press(Qt::Key_Space);
        QVERIFY(window_->state().content.style.has_value());
        QCOMPARE(window_->undoStack()->count(), 1);
        auto *edit = window_->findChild<QLineEdit *>(colour);
        QVERIFY(edit->isEnabled());
        edit->setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("#12345"));
        press(Qt::Key_Return);
        auto *problem = window_->findChild<QLabel *>(QStringLiteral("problem-") + colour);
        QCOMPARE(problem->text(), QStringLiteral("[style.main] closed: text is \"#12345\"; accepted: a colour written "
                                                 "#RRGGBB, six hexadecimal digits such as \"#336699\""));
        QCOMPARE(window_->undoStack()->count(), 1);
        save();
        const auto reading = telvo::readProjectFile(path_.toStdString(), telvo::MenuContent);
        QVERIFY(reading.project.has_value());
        QCOMPARE(reading.project->content.style, std::optional<telvo::TMenuStyle>(telvo::TMenuStyle{}));
        tree()->setFocus(); // in a field, Ctrl+Z undoes the field's own typing
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!window_->state().content.style.has_value());
    }

    // The project's markup and template are the editor's own to keep beside the menu: read from the file, shown and
    // changed by the Markup page's fields with the reader's rules, and saved back at the top of the file.
    void theMarkupIsOpenedShownAndSaved()
    {
        const QString nav = folder_.filePath(QStringLiteral("nav.toml"));
        writeAll(nav, "markup = \"nav\"\ntemplate = \"built-in\"\n" + compiledInText());
        QVERIFY(window_->openFile(nav.toStdString()));
        QCOMPARE(window_->state().markup, std::optional<telvo::Markup>(telvo::Markup::Nav));
        const std::vector<telvo::editor::FormField> fields = telvo::editor::documentFields(window_->state().content);
        QCOMPARE(fields.size(), std::size_t{2}); // the markup and the template
        const telvo::editor::FormField &markup = fields.front();
        QCOMPARE(markup.read(window_->state()), std::string("nav"));
        QVERIFY(markup.problemOf("semantic").has_value());
        window_->change(QStringLiteral("Change markup"),
                        [&markup](telvo::editor::EditorState &s) { markup.write(s, "classic"); });
        QCOMPARE(window_->state().markup, std::optional<telvo::Markup>(telvo::Markup::Classic));
        save();
        const auto reading = telvo::readProjectFile(nav.toStdString(), telvo::MenuContent);
        QVERIFY(reading.project.has_value());
        QCOMPARE(reading.project->markup, std::optional<telvo::Markup>(telvo::Markup::Classic));
        QCOMPARE(reading.project->pageTemplate, std::optional<std::string>("built-in"));
        QCOMPARE(reading.project->content, window_->state().content);
    }

    // Closing with changes asks; Escape in the question keeps the editor open, Discard closes it.
    void closingAsksAndEscapeKeepsTheEditor()
    {
        press(Qt::Key_Insert);
        {
            BoxAnswer escape(pressing(Qt::Key_Escape));
            press(Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(escape.answered);
            QVERIFY(escape.text.contains(QStringLiteral("not saved")));
        }
        QVERIFY(window_->isVisible());
        {
            BoxAnswer discard(clicking(QMessageBox::Discard));
            window_->close();
            QVERIFY(discard.answered);
        }
        QVERIFY(!window_->isVisible());
        QCOMPARE(readAll(path_), compiledInText());
    }

    // Saving holds the signals that end a program back only while the file is replaced: afterwards the window's
    // thread has the mask it had before, as the process's status tells, and the programs it starts inherit it.
    void savingGivesTheSignalMaskBack()
    {
        const auto blockedNow = [] {
            std::ifstream status("/proc/self/status");
            for (std::string line; std::getline(status, line);) {
                if (line.starts_with("SigBlk:"))
                    return std::stoull(line.substr(7), nullptr, 16);
            }
            return ~0ULL;
        };
        sigset_t before;
        QCOMPARE(::pthread_sigmask(SIG_SETMASK, nullptr, &before), 0);
        const unsigned long long statusBefore = blockedNow();
        const auto stopSignals = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1,
                                  SIGUSR2, SIGALRM, SIGPIPE, SIGXFSZ, SIGXCPU};
        for (const int signal : stopSignals)
            QCOMPARE(sigismember(&before, signal), 0);

        press(Qt::Key_Insert);
        save();
        press(Qt::Key_Insert);
        save();
        sigset_t after;
        QCOMPARE(::pthread_sigmask(SIG_SETMASK, nullptr, &after), 0);
        for (const int signal : stopSignals)
            QVERIFY2(sigismember(&after, signal) == 0, sigabbrev_np(signal));
        QCOMPARE(blockedNow(), statusBefore);
    }

    // A bad file shows its problems with their places and opens nothing.
    void aBadFileShowsItsProblemsAndOpensNothing()
    {
        const QString bad = folder_.filePath(QStringLiteral("bad.toml"));
        writeAll(bad, "[layout]\ntop = 1001\n\n[[item]]\nlabel = \"Карта сайту\"\nwidth = 89\nurl = \"sitemap_u.html\"\n");
        press(Qt::Key_Insert);
        const telvo::editor::EditorState before = window_->state();
        BoxAnswer ok(pressing(Qt::Key_Return));
        QVERIFY(!window_->openFile(bad.toStdString()));
        QVERIFY(ok.answered);
        QVERIFY2(ok.text.contains(bad + QStringLiteral(":2:7: [layout]: top is 1001; accepted: an integer from 0 to "
                                                        "1000")),
                 qPrintable(ok.text));
        QVERIFY(window_->state() == before);
        QCOMPARE(window_->filePath()->string(), path_.toStdString());
    }
};

QTEST_MAIN(EditorWindowTest)
#include "EditorWindowTest.moc"
