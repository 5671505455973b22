// SPDX-License-Identifier: MIT
#include "editor/WindowHabits.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace telvo::editor {
namespace {

// These names stand in the user's settings file; after a change to one, what earlier runs kept
// under it is no longer found.
constexpr auto geometryKey = "window/geometry";
constexpr auto splitterKey = "window/splitter";
constexpr auto recentKey = "recent-files";
constexpr auto branchesGroup = "open-branches";
// The room a status bar's message leaves at either side, as QStatusBar leaves it.
constexpr int messageMargin = 6;

} // namespace

// Each call makes a new object on the same INI file. What is set through it is written out at the
// latest when the object is destroyed, which is why callers here need no sync.
std::unique_ptr<QSettings> editorSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("telvo-menu"),
                                       QStringLiteral("telvo-menu-editor"));
}

// On a first start the keys are missing and the byte arrays empty; Qt then refuses the state and
// leaves window and splitter as they are.
void restoreLayout(QMainWindow *window, QSplitter *splitter)
{
    const auto settings = editorSettings();
    window->restoreGeometry(settings->value(QLatin1String(geometryKey)).toByteArray());
    splitter->restoreState(settings->value(QLatin1String(splitterKey)).toByteArray());
}

void rememberLayout(const QMainWindow *window, const QSplitter *splitter)
{
    const auto settings = editorSettings();
    settings->setValue(QLatin1String(geometryKey), window->saveGeometry());
    settings->setValue(QLatin1String(splitterKey), splitter->saveState());
}

namespace {

/// The key of a file among the open branches: its whole name, with nothing that the settings' file reads as a group.
QString branchesKey(const QString &file)
{
    // QSettings reads "/" as the start of a group, and the encoding removes it:
    // "/home/a/site.toml" becomes "%2Fhome%2Fa%2Fsite.toml". The absolute path gives a file one
    // key whether it was named relatively or in full. The encoded name is plain ASCII, so Latin-1
    // loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath()));
}

} // namespace

QList<QStringList> openBranchesOf(const QString &file)
{
    const auto settings = editorSettings();
    settings->beginGroup(QLatin1String(branchesGroup));
    // A missing key or text that is not JSON ends in an empty array here, so the caller gets no
    // branches and no error.
    const QJsonArray kept = QJsonDocument::fromJson(settings->value(branchesKey(file)).toByteArray()).array();
    QList<QStringList> branches;
    for (const QJsonValue &labels : kept) {
        // An empty path leads to no branch and is left out.
        if (const QStringList path = labels.toVariant().toStringList(); !path.isEmpty())
            branches.append(path);
    }
    return branches;
}

// Replaces what was kept for the file; openBranchesOf reads it back and must agree on the key and
// the form.
void rememberOpenBranches(const QString &file, const QList<QStringList> &branches)
{
    const auto settings = editorSettings();
    settings->beginGroup(QLatin1String(branchesGroup));
    // With no branch open the key is removed, which reads back the same as an empty list and keeps
    // the settings file short.
    if (branches.isEmpty()) {
        settings->remove(branchesKey(file));
        return;
    }
    // A list of lists, such as [["About"],["About","History"]], keeps the borders between labels
    // whatever characters they hold.
    QJsonArray kept;
    for (const QStringList &labels : branches)
        kept.append(QJsonArray::fromStringList(labels));
    // Stored as text, which stays readable in the INI file; toByteArray in openBranchesOf turns it
    // back into the UTF-8 that the JSON parser wants.
    settings->setValue(branchesKey(file), QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
}

ElidingStatusBar::ElidingStatusBar(QWidget *parent) : QStatusBar(parent)
{
    // When a message is cleared, the signal brings an empty text, which clears the tool tip as
    // well.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString &message) { setToolTip(message); });
}

QString ElidingStatusBar::shownText() const
{
    // A bar 400 pixels wide with a size grip of 16 leaves 400 - 12 - 16 = 372 for the text. On a
    // bar narrower than its margins the result is negative, so it is raised to 0 below.
    const int room = width() - 2 * messageMargin - (isSizeGripEnabled() ? style()->pixelMetric(QStyle::PM_SizeGripSize) : 0);
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, std::max(room, 0));
}

void ElidingStatusBar::paintEvent(QPaintEvent *event)
{
    // With no message there is nothing to shorten, and QStatusBar does its own painting.
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // QStatusBar cuts a long message off; this one ends it in "…".
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    // The rectangle leaves out the margins but not the size grip; shownText has already made the
    // text short enough to end before it.
    painter.drawText(rect().adjusted(messageMargin, 0, -messageMargin, 0),
                     Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

QString askSaveName(QWidget *parent, const QString &title, const QString &start)
{
    // The static QFileDialog::getSaveFileName takes no default suffix, so the dialog is built as
    // an object.
    QFileDialog dialog(parent, title, start, QCoreApplication::translate("EditorWindow",
                                                                         "Project files (*.toml);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added to a name typed without one: "site" comes back as "site.toml".
    dialog.setDefaultSuffix(QStringLiteral("toml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

// The menu is the parent, so this object lives no longer than the menu it fills.
RecentFiles::RecentFiles(QMenu *menu) : QObject(menu), menu_(menu)
{
    // Filling again at each showing brings in changes to the settings and to which files still
    // exist; the direct call gives the menu its entries from the start.
    connect(menu_, &QMenu::aboutToShow, this, &RecentFiles::fill);
    fill();
}

// The list is read from the settings each time and no copy is held, so there is nothing to keep in
// step with them.
QStringList RecentFiles::files() const
{
    return editorSettings()->value(QLatin1String(recentKey)).toStringList();
}

void RecentFiles::add(const QString &path)
{
    // The absolute path makes one entry of a file that was opened under different relative names.
    const QString whole = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    // Removing before prepending moves a known file to the front instead of listing it twice: A,
    // B, C with C added becomes C, A, B.
    list.removeAll(whole);
    list.prepend(whole);
    while (list.size() > most)
        list.removeLast();
    editorSettings()->setValue(QLatin1String(recentKey), list);
    fill();
}

// Rebuilds the menu from the settings; clear() also deletes the actions the menu made for the
// previous list.
void RecentFiles::fill()
{
    menu_->clear();
    const QStringList list = files();
    for (qsizetype n = 0; n < list.size(); ++n) {
        const QString &path = list[n];
        // The first nine are reached by their number.
        const QString number = n < 9 ? QStringLiteral("&%1 ").arg(n + 1) : QString();
        QAction *act = menu_->addAction(number + QFileInfo(path).fileName());
        act->setToolTip(path);
        act->setStatusTip(path);
        // A file that is gone stays in the list but cannot be chosen; it becomes available again
        // if it is back when the menu is next filled.
        act->setEnabled(QFileInfo::exists(path));
        // The lambda keeps its own copy of path, as list is gone once fill returns.
        connect(act, &QAction::triggered, this, [this, path] { emit chosen(path); });
    }
    if (list.isEmpty()) {
        menu_->addAction(tr("No files yet"))->setEnabled(false);
        return;
    }
    menu_->addSeparator();
    connect(menu_->addAction(tr("&Clear the list")), &QAction::triggered, this, [this] {
        // With the key removed, files() gives an empty list, and fill puts the disabled entry in
        // its place.
        editorSettings()->remove(QLatin1String(recentKey));
        fill();
    });
}

// The new action is a child of stepAction and goes with it, so the pointers the lambda holds stay
// valid for as long as it can be called.
QAction *fixedTextAction(QAction *stepAction, const QString &text)
{
    auto *act = new QAction(text, stepAction);
    const auto follow = [act, stepAction] {
        act->setEnabled(stepAction->isEnabled());
        // text() returns a copy, so the "&" is taken out of the tool tip while stepAction keeps
        // its own: "&Undo Rename" shows as "Undo Rename".
        act->setToolTip(stepAction->text().remove(QLatin1Char('&')));
    };
    QObject::connect(stepAction, &QAction::changed, act, follow);
    QObject::connect(act, &QAction::triggered, stepAction, &QAction::trigger);
    // The changed signal reports later changes, so the present state has to be copied once by
    // hand.
    follow();
    return act;
}

void showAbout(QWidget *parent)
{
    // The box shows rich text, so the version is escaped before it goes in for %1.
    QMessageBox::about(
        parent, QCoreApplication::translate("WindowHabits", "About the Telvo menu editor"),
        QCoreApplication::translate("WindowHabits",
                                    "<p><b>Telvo menu editor</b> %1</p>"
                                    "<p>Edits a site's project file: the tree of its fold-out menu, the keys of each "
                                    "entry and of the project's tables, and a live preview of the entry's page. "
                                    "The files it saves are read alike by the generator window and by the command "
                                    "line telvo-menu.</p>"
                                    "<p>MIT licence. <a href=\"https://telvo.example.org/menu/\">"
                                    "telvo.example.org/menu</a></p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped()));
}

// Builds the table anew at each call, so it shows the shortcuts the actions have at that moment.
// The dialog is modal and lives on the stack; the table, the buttons and the layout are its
// children and go with it.
void showKeys(QWidget *parent, const QList<QAction *> &actions)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("WindowHabits", "Keyboard shortcuts"));
    auto *table = new QTableWidget(&dialog);
    table->setObjectName(QStringLiteral("keys"));
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("WindowHabits", "Command"),
                                      QCoreApplication::translate("WindowHabits", "Keys")});
    table->setAccessibleName(QCoreApplication::translate("WindowHabits", "Keyboard shortcuts"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (QAction *act : actions) {
        // An action without keys gets no row.
        if (act->shortcuts().isEmpty())
            continue;
        QStringList keys;
        for (const QKeySequence &sequence : act->shortcuts())
            keys.append(sequence.toString(QKeySequence::NativeText));
        const int row = table->rowCount();
        table->insertRow(row);
        // The menu text loses its "&" and "…", so that "&Open…" is listed as "Open". The table
        // takes ownership of the items.
        table->setItem(row, 0, new QTableWidgetItem(act->text().remove(QLatin1Char('&')).remove(QStringLiteral("…"))));
        table->setItem(row, 1, new QTableWidgetItem(keys.join(QStringLiteral(", "))));
    }
    table->resizeColumnsToContents();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // A Close button has the reject role, so its click arrives as rejected, not accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog.resize(480, 420);
    dialog.exec();
}

} // namespace telvo::editor
