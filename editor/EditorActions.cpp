// SPDX-License-Identifier: MIT
// The editor's commands: its actions, menus and tool bar, the edits of the tree and their undo steps.
#include "editor/EditorWindow.h"

#include "editor/FormWords.h"
#include "editor/MenuTreeView.h"
#include "editor/QtText.h"
#include "editor/WindowHabits.h"
#include "model/MenuPlace.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QUndoCommand>
#include <QUndoStack>

#include <array>
#include <functional>
#include <utility>

namespace telvo::editor {
namespace {

/// One step of the editor: the whole state before and after it, the entry selected at each side, and how the
/// step changes the tree's shape, so that the tree's entries keep their open branches and selection either way.
class StateStep : public QUndoCommand {
public:
    // Both states are taken by value and moved in, so a step holds two whole copies and depends on
    // nothing the window later does to its own state.
    StateStep(EditorWindow *window, const QString &text, EditorState before, EditorState after, MenuPlace placeBefore,
              MenuPlace placeAfter, TreeChange change)
        : QUndoCommand(text), window_(window), before_(std::move(before)), after_(std::move(after)),
          placeBefore_(placeBefore), placeAfter_(placeAfter), change_(change)
    {
    }
    // QUndoStack::push calls redo at once, so this is also how a new step is applied for the first
    // time, and not only how it is repeated.
    void redo() override { window_->showState(after_, placeAfter_, change_); }
    // The tree's change has to be turned round along with the state: what the step inserted is
    // taken out again, and the branches of the other entries stay open.
    void undo() override { window_->showState(before_, placeBefore_, change_.reversed()); }

private:
    // Not owned. Undo and redo both call back into the window, so it has to outlive its steps.
    EditorWindow *window_;
    EditorState before_;
    EditorState after_;
    MenuPlace placeBefore_;
    MenuPlace placeAfter_;
    TreeChange change_;
};

// Says why a command is turned off, for the tips that updateActions sets. The switch has no
// default, so that a compiler can warn of a new Refusal without words here.
QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Fine:
        // No refusal has no words: updateActions shows the command's own tip in that case and does
        // not ask here.
        return {};
    case Refusal::NoPlace:
        return QCoreApplication::translate("EditorWindow", "Select an entry of the menu first.");
    case Refusal::TooManyMainItems:
        return QCoreApplication::translate("EditorWindow", "The menu has %1 main items, the most it can hold.")
            .arg(MaxMainItems);
    case Refusal::TooManySubItems:
        return QCoreApplication::translate("EditorWindow", "The main item has %1 sub items, the most it can hold.")
            .arg(MaxEntries);
    case Refusal::TooManyLinks:
        return QCoreApplication::translate("EditorWindow", "The sub item has %1 sub2 links, the most it can hold.")
            .arg(MaxEntries);
    case Refusal::LinkHasNoChildren:
        return QCoreApplication::translate("EditorWindow", "A sub2 link has no entries under it.");
    case Refusal::LastMainItem:
        return QCoreApplication::translate("EditorWindow", "The menu keeps at least one main item.");
    case Refusal::FirstAmongSiblings:
        return QCoreApplication::translate("EditorWindow", "The entry is the first of its level here.");
    case Refusal::LastAmongSiblings:
        return QCoreApplication::translate("EditorWindow", "The entry is the last of its level here.");
    case Refusal::NoMove:
        return QCoreApplication::translate("EditorWindow", "The entry is there already.");
    case Refusal::IntoItself:
        return QCoreApplication::translate("EditorWindow", "An entry cannot go under itself.");
    case Refusal::KeepsItsChildren:
        return QCoreApplication::translate("EditorWindow", "An entry with entries under it keeps its level.");
    case Refusal::TitleIsNoLabel:
        return QCoreApplication::translate("EditorWindow",
                                           "A title with markup cannot be the label of a picture.");
    }
    return {};
}


} // namespace

// Makes the actions that createMenus then puts into menus and the tool bar, so it runs before it.
// The undo stack and the tree must exist already, as actions are made from the one and added to
// the other.
void EditorWindow::createActions()
{
    // Makes an action that belongs to the window. Adding it to the window itself makes its
    // shortcut work without a menu, and puts it in actions(), the list that the keyboard shortcuts
    // dialog is given.
    auto action = [this](const QString &text, const QKeySequence &keys, const QString &tip) {
        auto *act = new QAction(text, this);
        act->setShortcut(keys);
        act->setToolTip(tip);
        act->setStatusTip(tip);
        addAction(act);
        return act;
    };
    newAct_ = action(tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), tr("Start a new project"));
    // A new project replaces the state and clears the undo steps, so the author is asked about
    // unsaved changes first.
    connect(newAct_, &QAction::triggered, this, [this] {
        if (mayDiscard())
            newProject();
    });
    openAct_ = action(tr("&Open…"), QKeySequence::Open, tr("Open a project file"));
    connect(openAct_, &QAction::triggered, this, &EditorWindow::openAsked);
    saveAct_ = action(tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), tr("Save the project to its file"));
    connect(saveAct_, &QAction::triggered, this, [this] { save(); });
    saveAsAct_ = action(tr("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                        tr("Save the project to another file"));
    connect(saveAsAct_, &QAction::triggered, this, &EditorWindow::saveAsAsked);
    browserAct_ = action(tr("Open in &Browser"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
                         tr("Open the previewed page in the desktop's browser"));
    connect(browserAct_, &QAction::triggered, this, &EditorWindow::openInBrowser);
    quitAct_ = action(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), tr("Close the editor"));
    connect(quitAct_, &QAction::triggered, this, &QWidget::close);

    // The stack makes these two itself and keeps their text and enabled state in step with its
    // steps. That is why updateActions leaves them alone, and why they are added to the window by
    // hand below.
    undoAct_ = undo_->createUndoAction(this, tr("&Undo"));
    undoAct_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAct_ = undo_->createRedoAction(this, tr("&Redo"));
    redoAct_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addAction(undoAct_);
    addAction(redoAct_);

    // The order of the rows is the order of TreeEdit: updateActions turns the index of an action
    // back into a TreeEdit by a cast, and edit looks up the step's name by the same number. A new
    // command needs its row at the matching place in all of them.
    const std::array<std::tuple<QString, QKeySequence, QString, TreeEdit>, 5> edits{{
        {tr("&Add entry after"), QKeySequence(Qt::Key_Insert), tr("Add an entry after the selected one"),
         TreeEdit::AddAfter},
        {tr("Add &child"), QKeySequence(Qt::CTRL | Qt::Key_Insert), tr("Add an entry under the selected one"),
         TreeEdit::AddChild},
        {tr("&Delete"), QKeySequence(Qt::Key_Delete), tr("Delete the selected entry with what lies under it"),
         TreeEdit::Delete},
        {tr("Move &up"), QKeySequence(Qt::CTRL | Qt::Key_Up), tr("Move the selected entry before the one above"),
         TreeEdit::MoveUp},
        {tr("Move do&wn"), QKeySequence(Qt::CTRL | Qt::Key_Down), tr("Move the selected entry after the one below"),
         TreeEdit::MoveDown},
    }};
    for (std::size_t n = 0; n < edits.size(); ++n) {
        const auto &[text, keys, tip, what] = edits[n];
        treeActs_[n] = action(text, keys, tip);
        // The tip is kept as the action's data too, because updateActions overwrites the visible
        // tip with the reason while the command is refused, and needs the first one back
        // afterwards.
        treeActs_[n]->setData(tip);
        // The lambda holds its own copy of what: the name in the loop refers into the local array,
        // which is gone when the action is triggered.
        connect(treeActs_[n], &QAction::triggered, this, [this, what = what] { edit(what); });
    }
    renameAct_ = action(tr("&Rename"), QKeySequence(Qt::Key_F2), tr("Edit the label of the selected entry in place"));
    connect(renameAct_, &QAction::triggered, this, &EditorWindow::renameSelected);

    // The keys of the clipboard are the tree's only while it has the focus; a field keeps its own.
    const std::array<std::tuple<QString, QKeySequence, QString>, 4> clipboard{{
        {tr("Cu&t"), QKeySequence::Cut, tr("Copy the selected entry with what lies under it, and delete it")},
        {tr("&Copy"), QKeySequence::Copy, tr("Copy the selected entry with what lies under it")},
        {tr("&Paste"), QKeySequence::Paste, tr("Paste the entry copied after the selected one, or under it")},
        {tr("D&uplicate"), QKeySequence(Qt::CTRL | Qt::Key_D), tr("Put a copy of the selected entry after it")},
    }};
    // The positions are fixed: 0 cuts, 1 copies, 2 pastes and 3 duplicates. The connections below
    // and the refusals in updateActions count on them.
    for (std::size_t n = 0; n < clipboard.size(); ++n) {
        const auto &[text, keys, tip] = clipboard[n];
        // Made without the helper above, which would add the action to the window and so let its
        // key act while a field has the focus.
        clipboardActs_[n] = new QAction(text, tree_);
        clipboardActs_[n]->setShortcut(keys);
        clipboardActs_[n]->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        clipboardActs_[n]->setData(tip);
        tree_->addAction(clipboardActs_[n]);
    }
    connect(clipboardActs_[0], &QAction::triggered, this, [this] {
        // Asked before anything is copied, so that a refused cut leaves the entry copied earlier
        // as it was.
        if (refusalOf(state_.content, selected_, TreeEdit::Delete) != Refusal::Fine)
            return;
        copied_ = copyEntry(state_.content, selected_);
        // Cutting makes one undo step, the deletion. Undoing it brings the entry back, and copied_
        // still holds the copy.
        edit(TreeEdit::Delete);
    });
    connect(clipboardActs_[1], &QAction::triggered, this, [this] {
        if (holds(state_.content, selected_))
            copied_ = copyEntry(state_.content, selected_);
        // Copying pushes no step, so showState does not run; without this call Paste would stay
        // turned off after the first copy.
        updateActions();
    });
    // Shared by Paste and Duplicate, which differ in the entry they hand over and the name of the
    // step. It works on a copy of the state; the window's own changes when the step is pushed.
    const auto paste = [this](const MenuEntry &entry, const QString &step) {
        if (pasteRefusal(state_.content, selected_, entry) != Refusal::Fine)
            return;
        EditorState after = state_;
        const MenuPlace placed = pasteEntry(after.content, selected_, entry);
        // The words are made from selected_ while it is still the place pasted at. The new entry's
        // place serves twice: as the selection after the step, and as the point of insertion that
        // lets the tree keep its open branches.
        pushStep(step.arg(placeWords(selected_)), std::move(after), placed,
                 {TreeChange::Kind::Insert, placed, {}});
        tree_->setFocus();
    };
    connect(clipboardActs_[2], &QAction::triggered, this, [this, paste] {
        if (copied_)
            paste(*copied_, tr("Paste at %1"));
    });
    connect(clipboardActs_[3], &QAction::triggered, this, [this, paste] {
        // The copy goes straight to paste and not through copied_, so duplicating leaves what
        // Paste would insert unchanged.
        if (holds(state_.content, selected_))
            paste(copyEntry(state_.content, selected_), tr("Duplicate %1"));
    });
}

// Places the actions of createActions, which must have run. The tree's context menu is put
// together here as well, from the actions the tree itself holds.
void EditorWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(newAct_);
    file->addAction(openAct_);
    recent_ = new RecentFiles(file->addMenu(tr("Open &Recent")));
    // The same question as for a new project: opening a file drops the state and its undo steps.
    connect(recent_, &RecentFiles::chosen, this, [this](const QString &name) {
        if (mayDiscard())
            openFile(pathOf(name));
    });
    file->addAction(saveAct_);
    file->addAction(saveAsAct_);
    file->addSeparator();
    file->addAction(browserAct_);
    file->addSeparator();
    file->addAction(quitAct_);
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(undoAct_);
    editMenu->addAction(redoAct_);
    editMenu->addSeparator();
    for (QAction *act : treeActs_)
        editMenu->addAction(act);
    editMenu->addAction(renameAct_);
    editMenu->addSeparator();
    for (QAction *act : clipboardActs_)
        editMenu->addAction(act);
    // The tree's context menu: what the clipboard does, then the tree's commands.
    tree_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The clipboard's actions are on the tree already, added by createActions, so a separator
    // added now falls between them and the tree's commands.
    auto *line = new QAction(tree_);
    line->setSeparator(true);
    tree_->addAction(line);
    for (QAction *act : treeActs_)
        tree_->addAction(act);
    tree_->addAction(renameAct_);
    // A QMenu shows no tool tips unless told to. Here they carry the reason why a command is
    // turned off.
    editMenu->setToolTipsVisible(true);
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    connect(help->addAction(tr("&Keyboard shortcuts")), &QAction::triggered, this,
            [this] { showKeys(this, actions()); });
    connect(help->addAction(tr("&About")), &QAction::triggered, this, [this] { showAbout(this); });

    QToolBar *bar = addToolBar(tr("Edit"));
    // QMainWindow tells tool bars apart by object name when it saves and restores their places, so
    // the name should stay the same from run to run.
    bar->setObjectName(QStringLiteral("editBar"));
    bar->setAccessibleName(tr("Edit commands"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A click on the bar leaves the focus where it was, in the tree or in a field.
    bar->setFocusPolicy(Qt::NoFocus);
    // The stack rewrites the text of its own actions with the name of each step, so the buttons
    // are given a fixed word instead.
    bar->addAction(fixedTextAction(undoAct_, tr("Undo")));
    bar->addAction(fixedTextAction(redoAct_, tr("Redo")));
    for (QAction *act : treeActs_)
        bar->addAction(act);
}

// Applies an edit as one undo step: the function changes a copy, and pushStep compares it with the
// state. Without a place to select afterwards the selection stays.
void EditorWindow::change(const QString &text, const std::function<void(EditorState &)> &edit,
                          std::optional<MenuPlace> selectAfter)
{
    EditorState after = state_;
    // This is the parameter, which hides the member function of the same name.
    edit(after);
    pushStep(text, std::move(after), selectAfter.value_or(selected_));
}

// Does not assign state_ itself: pushing the step runs its redo, which calls showState with the
// new state. Code after this call therefore sees the edit already made.
void EditorWindow::pushStep(const QString &text, EditorState after, const MenuPlace &select, const TreeChange &change)
{
    // An edit that changes nothing leaves no empty step to undo, and does not drop the steps that
    // could still be redone. A different selection alone is no step either.
    if (after == state_)
        return;
    undo_->push(new StateStep(this, text, state_, std::move(after), selected_, select, change));
}

// Puts a state into the window, whether from a new step, undo, redo or a file just read. It pushes
// no step itself, so undo and redo can call it freely.
void EditorWindow::showState(const EditorState &state, const MenuPlace &place, const TreeChange &change)
{
    state_ = state;
    // The place asked for may not exist in this content. The selection then falls back to the
    // place that opening a file starts from.
    selected_ = holds(state_.content, place) ? place : MenuPlace{1, 0, 0};
    // Until the panes are filled there is nothing to refresh: the state and selection are kept,
    // and only the actions follow.
    if (!panesFilled_) {
        updateActions();
        return;
    }
    {
        // The entries keep their open branches and the selection through the model; what the view's current entry
        // does meanwhile is not the author's choice.
        const QScopedValueRollback quiet(showing_, true);
        // The model gets the content first, as the index of the selected entry is looked up in
        // what it holds now.
        model_->setContent(state_.content, change);
        tree_->showEntry(model_->indexOf(selected_));
    }
    // Outside the block above, so showing_ has its earlier value again before the pages are
    // rebuilt and the preview is asked for.
    rebuildEntryPage();
    refreshPages();
    updateActions();
    requestPreview();
}

// Turns each command on or off for the selected entry and what was copied. A refused one tells why
// in its tip, so this has to run after each change of the state, the selection or copied_.
void EditorWindow::updateActions()
{
    for (std::size_t n = 0; n < treeActs_.size(); ++n) {
        // The cast holds because treeActs_ was filled in the order of TreeEdit.
        const Refusal refusal = refusalOf(state_.content, selected_, static_cast<TreeEdit>(n));
        treeActs_[n]->setEnabled(refusal == Refusal::Fine);
        const QString tip = refusal == Refusal::Fine ? treeActs_[n]->data().toString() : refusalText(refusal);
        treeActs_[n]->setToolTip(tip);
        treeActs_[n]->setStatusTip(tip);
    }
    renameAct_->setEnabled(holds(state_.content, selected_));
    const bool held = holds(state_.content, selected_);
    // In the order of clipboardActs_. Copy needs no more than a selected entry; Duplicate is
    // judged as pasting a fresh copy, made for this test alone and only when there is an entry to
    // copy.
    const std::array<Refusal, 4> clipboard{
        refusalOf(state_.content, selected_, TreeEdit::Delete), held ? Refusal::Fine : Refusal::NoPlace,
        copied_ ? pasteRefusal(state_.content, selected_, *copied_) : Refusal::NoPlace,
        held ? pasteRefusal(state_.content, selected_, copyEntry(state_.content, selected_)) : Refusal::NoPlace};
    for (std::size_t n = 0; n < clipboard.size(); ++n) {
        clipboardActs_[n]->setEnabled(clipboard[n] == Refusal::Fine);
        // With nothing copied, Paste is refused as NoPlace, whose words ask for an entry to be
        // selected. That would mislead when one is selected, so index 2 gets words of its own.
        const QString tip = clipboard[n] == Refusal::Fine ? clipboardActs_[n]->data().toString()
            : n == 2 && !copied_                          ? tr("Copy an entry first.")
                                                          : refusalText(clipboard[n]);
        clipboardActs_[n]->setToolTip(tip);
        clipboardActs_[n]->setStatusTip(tip);
    }
}

// Carries out a command of the tree on the selected entry. Cut calls it too, so the refusal is
// asked here and not left to the disabled action.
void EditorWindow::edit(TreeEdit what)
{
    if (refusalOf(state_.content, selected_, what) != Refusal::Fine)
        return;
    // Looked up by the number of the TreeEdit, so the order must match it: Delete is number 2 and
    // gives "Delete %1". The macro only marks the words for translation; tr below translates them
    // when the step is made.
    static const std::array<const char *, 5> names{
        QT_TRANSLATE_NOOP("EditorWindow", "Add entry after %1"), QT_TRANSLATE_NOOP("EditorWindow", "Add child to %1"),
        QT_TRANSLATE_NOOP("EditorWindow", "Delete %1"), QT_TRANSLATE_NOOP("EditorWindow", "Move %1 up"),
        QT_TRANSLATE_NOOP("EditorWindow", "Move %1 down")};
    // The place is put into words before the model changes anything, so a move is named after
    // where the entry was.
    model_->edit(selected_, what, tr(names[static_cast<std::size_t>(what)]).arg(placeWords(selected_)));
    tree_->setFocus();
}

void EditorWindow::renameSelected()
{
    // Without a current entry there is nothing to edit, and the command does nothing. The label
    // typed here is taken by save as well, through finishEditing.
    if (const QModelIndex current = tree_->currentIndex(); current.isValid()) {
        tree_->setFocus();
        tree_->edit(current);
    }
}

} // namespace telvo::editor
