// SPDX-License-Identifier: MIT
// The form's pages beyond their fields: the Navigation page's lists of quick-jump options and banners, added,
// removed and moved by their buttons, each edit one step of the editor; and the note under an entry's url when
// another entry links the same page.

#include "EditorTestSupport.h"

#include "editor/NavigationLists.h"

#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

using telvo::MenuPlace;
using telvo::editor::EditorWindow;
using telvo::editor::ListEdit;
using telvo::editor::NavigationList;
using telvo::editor::NavigationLists;

class EditorPagesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString path_;
    std::unique_ptr<EditorWindow> window_;

    NavigationLists *lists() const
    {
        auto *tabs = window_->findChild<QTabWidget *>(QStringLiteral("pages"));
        for (int n = 0; n < tabs->count(); ++n) {
            if (tabs->tabText(n).remove(QLatin1Char('&')) == QStringLiteral("Navigation"))
                tabs->setCurrentIndex(n);
        }
        auto *found = window_->findChild<NavigationLists *>();
        if (found == nullptr)
            qFatal("the Navigation page has no lists");
        return found;
    }

    /// The field of the page shown, not one of a page that has been replaced and is yet to go.
    QLineEdit *field(const QString &name) const
    {
        for (QLineEdit *edit : window_->findChildren<QLineEdit *>(name)) {
            if (edit->isVisibleTo(window_.get()))
                return edit;
        }
        return nullptr;
    }

    /// Clicks the button as a user would, checking first that it can be clicked.
    static void click(QPushButton *button)
    {
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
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
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup()
    {
        window_->undoStack()->setClean();
        window_.reset();
    }

    // Removing every entry of both lists saves a file with neither list, which the command line reads back as it
    // is; undo brings each entry back, in its place.
    void emptyingBothListsSavesAFileWithNoneAndUndoBringsThemBack()
    {
        const telvo::TNavigation before = window_->state().content.navigation;
        QVERIFY(!before.quickJumps.empty() && !before.banners.empty());
        for (const NavigationList list : {NavigationList::QuickJumps, NavigationList::Banners}) {
            QListWidget *view = lists()->view(list);
            view->setCurrentRow(view->count() - 1);
            // The last entry first, then each one that takes its place.
            while (view->count() > 0)
                click(lists()->button(list, ListEdit::Delete));
            QVERIFY(!lists()->button(list, ListEdit::Delete)->isEnabled());
            QVERIFY(lists()->button(list, ListEdit::Add)->isEnabled());
        }
        QCOMPARE(window_->undoStack()->count(), static_cast<int>(before.quickJumps.size() + before.banners.size()));
        QVERIFY(field(QStringLiteral("banner 1/address")) == nullptr);

        QVERIFY(window_->save());
        const auto reading = telvo::readProjectFile(path_.toStdString(), telvo::MenuContent);
        QVERIFY(reading.project.has_value());
        QVERIFY(reading.project->content.navigation.quickJumps.empty());
        QVERIFY(reading.project->content.navigation.banners.empty());
        QCOMPARE(printedByCommandLine(path_), readAll(path_));

        while (window_->undoStack()->canUndo())
            window_->undoStack()->undo();
        QCOMPARE(window_->state().content.navigation, before);
        QCOMPARE(lists()->view(NavigationList::Banners)->count(), static_cast<int>(before.banners.size()));
        QVERIFY(field(QStringLiteral("banner 1/address")) != nullptr);
    }

    // An option added after the first offers a page the list does not offer yet and is selected; moved up, it
    // is the first; the steps say what they did, and their fields edit the entry where it now stands.
    void anAddedOptionMovesAndKeepsTheSelection()
    {
        QListWidget *view = lists()->view(NavigationList::QuickJumps);
        const auto options = window_->state().content.navigation.quickJumps;
        view->setCurrentRow(0);
        click(lists()->button(NavigationList::QuickJumps, ListEdit::Add));
        const auto &added = window_->state().content.navigation.quickJumps;
        QCOMPARE(added.size(), options.size() + 1);
        QCOMPARE(view->currentRow(), 1);
        QVERIFY(std::ranges::none_of(options, [&](const telvo::TQuickJump &jump) { return jump.page == added[1].page; }));
        const telvo::TQuickJump fresh = added[1];

        click(lists()->button(NavigationList::QuickJumps, ListEdit::MoveUp));
        QCOMPARE(window_->state().content.navigation.quickJumps.front(), fresh);
        QCOMPARE(view->currentRow(), 0);
        QVERIFY(!lists()->button(NavigationList::QuickJumps, ListEdit::MoveUp)->isEnabled());
        QCOMPARE(window_->undoStack()->text(0), QStringLiteral("Add a quick-jump option after option 1"));
        QCOMPARE(window_->undoStack()->text(1), QStringLiteral("Move quick-jump option 2 up"));

        auto *title = field(QStringLiteral("quick-jump option 1/title"));
        QVERIFY(title != nullptr);
        QCOMPARE(title->text(), QString::fromStdString(fresh.title));

        window_->undoStack()->undo();
        window_->undoStack()->undo();
        QCOMPARE(window_->state().content.navigation.quickJumps, options);
    }

    // A page given to a second entry is taken, and both entries' url fields say what the command line will say of
    // it; the note goes when the page is given once again, and comes back with the undo.
    void aPageGivenTwiceIsFlaggedUnderTheUrlField()
    {
        window_->showState(window_->state(), MenuPlace{7, 0, 0});
        QLineEdit *url = field(QStringLiteral("main item 7/url"));
        QVERIFY(url != nullptr);
        url->setFocus();
        url->selectAll();
        type(QStringLiteral("about_u.html"));
        press(Qt::Key_Return);
        QCOMPARE(window_->state().content.ItemUrl(7), "about_u.html");

        const QString note = QStringLiteral("page 'about_u.html' is linked from sub item 1.1 and again from main item 7; "
                                            "its BODY text is the one for sub item 1.1");
        const auto shownNote = [this]() -> QString {
            for (QLabel *label : window_->findChildren<QLabel *>(QStringLiteral("note-url"))) {
                if (label->isVisibleTo(window_.get()))
                    return label->text();
            }
            return {};
        };
        QCOMPARE(shownNote(), note);
        window_->showState(window_->state(), MenuPlace{1, 1, 0});
        QCOMPARE(shownNote(), note);
        window_->showState(window_->state(), MenuPlace{1, 2, 0});
        QCOMPARE(shownNote(), QString());

        // The note has a line of its own: going, it moves no field of the page.
        window_->showState(window_->state(), MenuPlace{1, 1, 0});
        const auto fieldsAt = [this] {
            QMap<QString, int> at;
            QCoreApplication::processEvents();
            for (QWidget *widget : window_->findChildren<QWidget *>()) {
                if (widget->objectName().startsWith(QStringLiteral("sub item 1.1/")) &&
                    widget->isVisibleTo(window_.get()))
                    at[widget->objectName()] = widget->mapTo(window_.get(), QPoint()).y();
            }
            return at;
        };
        const QMap<QString, int> withNote = fieldsAt();
        QVERIFY(withNote.size() > 1);
        window_->change(QStringLiteral("url"), [](telvo::editor::EditorState &s) {
            s.content.items[6].url = "sitemap_u.html";
        });
        QCOMPARE(shownNote(), QString());
        QCOMPARE(fieldsAt(), withNote);
        window_->undoStack()->undo();
        QCOMPARE(shownNote(), note);
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    EditorPagesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "EditorPagesTest.moc"
