// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"

#include "app/UpDown.h"
#include "app/WindowLayout.h"
#include "model/IntegerText.h"
#include "model/MenuContent.h"
#include "model/SettingFields.h"
#include "render/Render.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

// The window's opening, from the start values or from a project file, and what its fields and commands do.
namespace telvo {
namespace {

// Gives a field's position in fieldPlaces, which is also its position in fields_, since
// createFields fills both by the same index. A number that the table lacks gives the table's size,
// one past the end, so callers pass listed numbers only.
std::size_t fieldIndex(int number)
{
    return std::size_t(std::ranges::find(fieldPlaces, number, &FieldPlace::number) - std::begin(fieldPlaces));
}

/// The window's caption: the program's name, after the project file's name when there is one.
QString caption(const std::filesystem::path *projectFile)
{
    // A free function has no tr(), so the class's translation context is named by hand.
    const QString program = QApplication::translate("telvo::TForm1", "Telvo menu generator");
    if (projectFile == nullptr)
        return program;
    const QString name = QString::fromLocal8Bit(projectFile->filename().string());
    return QStringLiteral("%1 \u2013 %2").arg(name, program);
}

/// The problems of a project file, one "FILE:LINE:COLUMN: what is wrong" line each.
QString problemLines(const std::vector<ProjectProblem> &problems)
{
    QStringList lines;
    for (const ProjectProblem &problem : problems)
        lines.append(QString::fromStdString(problem.text()));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TForm1::TForm1(QWidget *parent, Building building) : QWidget(parent)
{
    setWindowTitle(caption(nullptr));
    build(startSettings(), building);
}

// project must already have been read well: the body takes its layout through project(), which
// dereferences an optional that only a successful refresh() fills. From here on content() gives
// the project's menu.
TForm1::TForm1(ProjectSource project, QWidget *parent, Building building)
    : QWidget(parent), project_(std::move(project))
{
    setWindowTitle(caption(&project_->path()));
    build(applyLayout(startSettings(), project_->project()), building);
}

// Reads the file before any window exists, so a bad file leaves no half-built window behind. The
// source that was read is moved into the window, which keeps it for later refreshes.
std::unique_ptr<TForm1> TForm1::openProject(const std::filesystem::path &path, Building building)
{
    ProjectSource project(path, MenuContent);
    const std::vector<ProjectProblem> problems = project.refresh();
    if (problems.empty())
        return std::make_unique<TForm1>(std::move(project), nullptr, building);
    const QString lines = problemLines(problems);
    std::fprintf(stderr, "%s\n", qUtf8Printable(lines));
    QMessageBox::critical(nullptr, caption(&path), lines);
    return nullptr;
}

// Runs at every change of a field's text, the start text included, so createFields must set the
// field's edit, spin and spin range before that text. A number out of range is dropped without a
// message and the setting keeps its last value.
void TForm1::changeField(int number)
{
    const std::size_t i = fieldIndex(number);
    const FieldPlace &place = fieldPlaces[i];
    const SettingField &setting = settingField(place.setting);
    const Field &field = fields_[i];
    try {
        // With a spin range of 0 to 50 and a setting minimum of 1, 0 is ignored while 1 and 50 are
        // stored.
        const std::int32_t value = toInt32(field.edit->text().toStdString());
        // The spin's bounds as they are at this moment, within the values the setting accepts.
        if (value >= std::max(field.spin->minimum(), setting.minimum) && value <= field.spin->maximum())
            MenuSettings.*place.setting = value;
    } catch (const ConversionError &error) {
        QMessageBox::critical(this, windowTitle(),
                              tr("'%1' is not a valid integer value").arg(QString::fromStdString(error.text())));
    } catch (const std::exception &error) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(error.what()));
    }
}

void TForm1::Edit1Change()
{
    changeField(1);
}

void TForm1::Edit2Change()
{
    changeField(2);
}

void TForm1::Edit3Change()
{
    changeField(3);
}

void TForm1::Edit4Change()
{
    changeField(4);
}

void TForm1::Edit10Change()
{
    changeField(10);
}

void TForm1::Edit11Change()
{
    changeField(11);
}

void TForm1::Edit15Change()
{
    changeField(15);
}

void TForm1::Edit16Change()
{
    changeField(16);
}

void TForm1::Edit17Change()
{
    changeField(17);
}

void TForm1::Edit20Change()
{
    changeField(20);
}

void TForm1::Edit21Change()
{
    changeField(21);
}

void TForm1::Edit22Change()
{
    changeField(22);
}

void TForm1::Edit23Change()
{
    changeField(23);
}

// Connected to toggled, so it also follows changes made by code, and the box already holds its new
// state here.
void TForm1::CheckBox1Click()
{
    MenuSettings.Sub3Active = CheckBox1->isChecked();
}

void TForm1::showError(const QString &message)
{
    QMessageBox::critical(this, windowTitle(), message);
}

// The reference points into project_ when there is a project; a later refresh may replace what it
// refers to, so fetch it again for each command.
const TMenuContent &TForm1::content() const
{
    return project_ ? project_->project().content : MenuContent;
}

bool TForm1::refreshProject()
{
    if (!project_)
        return true;
    const std::vector<ProjectProblem> problems = project_->refresh();
    if (!problems.empty()) {
        showError(problemLines(problems));
        return false;
    }
    // Asked even when the file was not read again: the refusal stays with the project last read
    // well, so each command repeats it until the file changes.
    if (const std::optional<ProjectProblem> &refusal = project_->refusal()) {
        showError(QString::fromStdString(refusal->text()));
        return false;
    }
    return true;
}

void TForm1::runCommand(std::string_view section, bool copies)
{
    // An exception must not reach the event loop: it is shown, and the pane and the clipboard stay as they were.
    try {
        // Must come before content() is called, as the refresh may replace the project.
        if (!refreshProject())
            return;
        RunChoices choices;
        choices.settings = MenuSettings;
        const ProjectOrigin origin;
        // The whole text is made before the pane is touched, so a throw here leaves the old text
        // in place.
        const QString text = QString::fromStdString(sectionText(*findSection(section), {content(), origin, choices}));
        RichEdit1->setPlainText(text);
        if (copies && CheckBox1->isChecked())
            Button10Click();
    } catch (const std::exception &error) {
        showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(tr("The command failed."));
    }
}

void TForm1::Button1Click()
{
    runCommand("head", true);
}

void TForm1::Button2Click()
{
    runCommand("body", true);
}

void TForm1::Button5Click()
{
    runCommand("script", true);
}

void TForm1::Button6Click()
{
    runCommand("css", true);
}

void TForm1::Button10Click()
{
    // copy() takes only the selection, so everything is selected first; the pane's text stays
    // selected afterwards.
    RichEdit1->selectAll();
    RichEdit1->copy();
}

void TForm1::BitBtn1Click()
{
    // The report is shown, never copied.
    runCommand("selftest", false);
}

} // namespace telvo
