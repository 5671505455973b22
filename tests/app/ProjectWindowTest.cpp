// SPDX-License-Identifier: MIT
// The window working from a project file: its layout in the fields, its menu in every command, the file read
// again when it changes, and a broken file refused with a message box.

#include "MessageBoxes.h"
#include "WindowTestSupport.h"
#include "app/MainWindow.h"
#include "app/UpDown.h"
#include "model/MenuContent.h"
#include "model/MenuSettings.h"
#include "model/ProjectFile.h"
#include "model/SettingFields.h"
#include "pictures/AutoWidths.h"
#include "sections/Body.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Script.h"
#include "sections/TestReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

using telvo::MenuContent;
using telvo::MenuSettings;
using telvo::TForm1;
using telvo::TMenuContent;
using telvo::TMenuSettings;

namespace {

// A small site written by hand: two main items, the first opening a sub item with a page and one with two sub2
// links; the layout sets two numbers.
constexpr const char *smallSite = R"([layout]
top = 120
items-left = 20

[[item]]
label = "Послуги"
width = 106

[[item.sub-item]]
label = "Аудит"
width = 73
url = "audit_u.html"

[[item.sub-item]]
label = "Супровід"
width = 59
block-height = 36

[[item.sub-item.link]]
title = "Технічна<br>підтримка"
url = "support_u.html"

[[item.sub-item.link]]
title = 'Угода "SLA"'
url = "sla_u.php"

[[item]]
label = "Карта сайту"
width = 89
url = "sitemap_u.html"
)";

/// The menu of smallSite, with the compiled-in picture folder and navigation texts.
TMenuContent smallSiteContent()
{
    TMenuContent content = MenuContent;
    content.ImagePath = "img/menu_u/";
    content.items = {
        {106, "", "Послуги",
         {{73, "audit_u.html", "Аудит", 0, {}},
          {59, "", "Супровід", 36,
           {{"support_u.html", "Технічна<br>підтримка", false}, {"sla_u.php", "Угода \"SLA\"", false}}}}},
        {89, "sitemap_u.html", "Карта сайту", {}},
    };
    return content;
}

/// The settings of smallSite's window right after it opens.
TMenuSettings smallSiteSettings()
{
    TMenuSettings settings = telvo::startSettings();
    settings.MenuTop = 120;
    settings.ItemsLeft = 20;
    return settings;
}

/// content with every link target `from` of its tree made `to`.
TMenuContent renamed(TMenuContent content, const std::string &from, const std::string &to)
{
    const auto rename = [&](std::string &url) {
        if (url == from)
            url = to;
    };
    for (telvo::TMainItem &item : content.items) {
        rename(item.url);
        for (telvo::TSubItem &sub : item.subItems) {
            rename(sub.url);
            for (telvo::TSub2Link &link : sub.links)
                rename(link.url);
        }
    }
    return content;
}

/// text with every `url = "from"` made `url = "to"`; empty when text has none.
std::string renamed(std::string text, const std::string &from, const std::string &to)
{
    const std::string was = "url = \"" + from + "\"";
    const std::string now = "url = \"" + to + "\"";
    bool found = false;
    for (std::size_t at = text.find(was); at != std::string::npos; at = text.find(was, at + now.size())) {
        text.replace(at, was.size(), now);
        found = true;
    }
    return found ? text : std::string();
}

/// Where `needle` first stands in text: its line and column, counted from 1 in characters.
std::pair<int, int> placeOf(const std::string &text, const std::string &needle)
{
    const std::size_t at = text.find(needle);
    const QString before = QString::fromStdString(text.substr(0, at));
    const qsizetype lineStart = before.lastIndexOf(QLatin1Char('\n')) + 1;
    return {int(before.count(QLatin1Char('\n'))) + 1, int(before.size() - lineStart) + 1};
}

const char *const buttons[] = {"Button1", "Button2", "Button5", "Button6", "BitBtn1"};

} // namespace

class ProjectWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsFromTheFileLayout();
    void commandsUseTheFileMenu_data();
    void commandsUseTheFileMenu();
    void changedFileReadBeforeTheNextCommand_data();
    void changedFileReadBeforeTheNextCommand();
    void brokenFileRefused_data();
    void brokenFileRefused();
    void badFileAtStart_data();
    void badFileAtStart();
    void autoWidthsAreTheLabels();
    void navOnlyFileRefusedOrMeasured();

private:
    std::filesystem::path file() const { return std::filesystem::path(folder.filePath(QStringLiteral("site.toml")).toStdString()); }
    QString fileName() const { return QString::fromStdString(file().string()); }
    /// Writes the project file whole; with an age, its modification time is set that far back.
    void write(const std::string &text, std::optional<std::chrono::seconds> age = std::nullopt) const;
    /// Opens the window on the project file and waits until it is shown.
    void open();
    void press(int command) const;
    template <typename Widget>
    Widget *child(const QString &name) const
    {
        return childOf<Widget>(*form, name);
    }
    QPlainTextEdit *pane() const { return child<QPlainTextEdit>(QStringLiteral("RichEdit1")); }

    QTemporaryDir folder;
    std::unique_ptr<TForm1> form;
};

void ProjectWindowTest::init()
{
    QVERIFY(folder.isValid());
    MenuSettings = TMenuSettings{};
    QGuiApplication::clipboard()->setText(clipboardBefore);
}

void ProjectWindowTest::cleanup()
{
    form.reset();
    std::filesystem::remove(file());
    MenuSettings = TMenuSettings{};
}

void ProjectWindowTest::write(const std::string &text, std::optional<std::chrono::seconds> age) const
{
    {
        std::ofstream out(file(), std::ios::binary | std::ios::trunc);
        out << text;
        QVERIFY(out.good());
    }
    if (age)
        std::filesystem::last_write_time(file(), std::filesystem::file_time_type::clock::now() - *age);
}

void ProjectWindowTest::open()
{
    form = TForm1::openProject(file());
    QVERIFY(form != nullptr);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void ProjectWindowTest::press(int command) const
{
    QTest::mouseClick(child<QPushButton>(QLatin1String(buttons[command])), Qt::LeftButton);
}

void ProjectWindowTest::startsFromTheFileLayout()
{
    write(smallSite);
    open();

    QCOMPARE(form->windowTitle(), QStringLiteral("site.toml \u2013 Telvo menu generator"));
    QCOMPARE(describe(MenuSettings), describe(smallSiteSettings()));
    // The fields that the file sets, and two that take their start values.
    const struct {
        int number;
        int shown;
    } fields[] = {{1, 120}, {2, 20}, {3, 100}, {21, 2}};
    for (const auto &f : fields) {
        QCOMPARE(child<QLineEdit>(QStringLiteral("Edit%1").arg(f.number))->text(), QString::number(f.shown));
        QCOMPARE(child<telvo::UpDown>(QStringLiteral("UpDown%1").arg(f.number))->position(), f.shown);
    }
    // The fields work as without a file: one step up from the file's value.
    QTest::mouseClick(child<telvo::UpDown>(QStringLiteral("UpDown1"))->upButton(), Qt::LeftButton);
    QCOMPARE(MenuSettings.MenuTop, 121);
}

void ProjectWindowTest::commandsUseTheFileMenu_data()
{
    QTest::addColumn<int>("command");

    QTest::newRow("HEAD") << int(Head);
    QTest::newRow("BODY") << int(Body);
    QTest::newRow("SCRIPT") << int(Script);
    QTest::newRow("CSS") << int(Css);
    QTest::newRow("Test") << int(SelfTest);
}

void ProjectWindowTest::commandsUseTheFileMenu()
{
    QFETCH(int, command);

    write(smallSite);
    open();
    // An active path set in the window, which the file never holds.
    QTest::mouseClick(child<telvo::UpDown>(QStringLiteral("UpDown15"))->upButton(), Qt::LeftButton);
    TMenuSettings settings = smallSiteSettings();
    settings.ActiveItem = 1;

    press(command);

    const QString expected = generated(command, settings, smallSiteContent());
    QCOMPARE(pane()->toPlainText(), expected);
    if (command == Body)
        QVERIFY(expected != generated(command, settings, MenuContent));
}

void ProjectWindowTest::changedFileReadBeforeTheNextCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("sameTime");

    // The first reading is of a file written long ago, unless the row keeps the time: then the file was written
    // just before the window read it, and its second form has the very same time (one step of the clock).
    QTest::newRow("BODY, a longer name") << int(Body) << QStringLiteral("perevirka_u.html") << false;
    QTest::newRow("BODY, same size, another time") << int(Body) << QStringLiteral("audyt_u.html") << false;
    QTest::newRow("BODY, same size, same time") << int(Body) << QStringLiteral("audyt_u.html") << true;
    QTest::newRow("Test, same size, another time") << int(SelfTest) << QStringLiteral("audyt_u.html") << false;
}

void ProjectWindowTest::changedFileReadBeforeTheNextCommand()
{
    QFETCH(int, command);
    QFETCH(QString, to);
    QFETCH(bool, sameTime);

    const std::string text = telvo::projectText(telvo::startSettings(), MenuContent, std::nullopt, std::nullopt);
    const std::string edited = renamed(text, "audit_u.html", to.toStdString());
    QVERIFY(!edited.empty());
    const TMenuContent editedMenu = renamed(MenuContent, "audit_u.html", to.toStdString());

    write(text, sameTime ? std::nullopt : std::optional(std::chrono::seconds(3600)));
    const auto firstTime = std::filesystem::last_write_time(file());
    open();
    press(command);
    QCOMPARE(pane()->toPlainText(), generated(command, MenuSettings, MenuContent));

    write(edited, std::chrono::seconds(1800));
    if (sameTime)
        std::filesystem::last_write_time(file(), firstTime);
    press(command);

    const QString expected = generated(command, MenuSettings, editedMenu);
    QCOMPARE(pane()->toPlainText(), expected);
    if (command == Body) {
        QVERIFY(expected.contains(to));
        QVERIFY(!expected.contains(QStringLiteral("\"audit_u.html\"")));
    }
}

void ProjectWindowTest::brokenFileRefused_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("breaking"); // "range", "syntax" or "deleted"

    QTest::newRow("BODY, a value out of range") << int(Body) << QStringLiteral("range");
    QTest::newRow("HEAD, a syntax error") << int(Head) << QStringLiteral("syntax");
    QTest::newRow("CSS, the file deleted") << int(Css) << QStringLiteral("deleted");
    QTest::newRow("Test, a value out of range") << int(SelfTest) << QStringLiteral("range");
}

void ProjectWindowTest::brokenFileRefused()
{
    QFETCH(int, command);
    QFETCH(QString, breaking);

    const std::string text = telvo::projectText(telvo::startSettings(), MenuContent, std::nullopt, std::nullopt);
    write(text);
    open();
    // Every generate command copies while "Sub3 item" is ticked, so a refused one would show on the clipboard.
    QTest::mouseClick(child<QCheckBox>(QStringLiteral("CheckBox1")), Qt::LeftButton);
    press(Body);
    const QString before = pane()->toPlainText();
    QCOMPARE(QGuiApplication::clipboard()->text(), before);

    QString expected;
    if (breaking == QLatin1String("range")) {
        const std::string broken = std::string(text).replace(text.find("items-left = 100"), 16, "items-left = 0");
        const auto [line, column] = placeOf(broken, "items-left = 0");
        write(broken);
        expected = QStringLiteral("^%1:%2:%3: \\[layout\\]: items-left is 0; accepted: an integer from 1 to 1000$")
                       .arg(QRegularExpression::escape(fileName()))
                       .arg(line)
                       .arg(column + int(std::string_view("items-left = ").size()));
    } else if (breaking == QLatin1String("syntax")) {
        const std::string broken = std::string(text).replace(text.find("top = 100"), 9, "top = = 100");
        const auto [line, column] = placeOf(broken, "top = = 100");
        write(broken);
        expected = QStringLiteral("^%1:%2:%3: \\S.*$")
                       .arg(QRegularExpression::escape(fileName()))
                       .arg(line)
                       .arg(column + int(std::string_view("top = ").size()));
    } else {
        std::filesystem::remove(file());
        expected = QStringLiteral("^%1: cannot read the file: No such file or directory$")
                       .arg(QRegularExpression::escape(fileName()));
    }

    for (int attempt = 0; attempt < 2; ++attempt) {
        MessageBoxes boxes;
        press(command);
        QTRY_COMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].title, QStringLiteral("site.toml \u2013 Telvo menu generator"));
        QVERIFY2(QRegularExpression(expected).match(boxes.seen[0].text).hasMatch(), qPrintable(boxes.seen[0].text));
        QCOMPARE(pane()->toPlainText(), before);
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
    }

    // Mended, the file is read at the next command.
    write(renamed(text, "audit_u.html", "perevirka_u.html"));
    MessageBoxes boxes;
    press(command);
    const QString expectedText =
        generated(command, MenuSettings, renamed(MenuContent, "audit_u.html", "perevirka_u.html"));
    QCOMPARE(pane()->toPlainText(), expectedText);
    QCOMPARE(QGuiApplication::clipboard()->text(), command == SelfTest ? before : expectedText);
    QCOMPARE(boxes.seen.size(), std::size_t(0));
}

void ProjectWindowTest::badFileAtStart_data()
{
    QTest::addColumn<QString>("text"); // empty: no file at all
    QTest::addColumn<QString>("problems");

    QTest::newRow("no such file") << QString() << QStringLiteral("%1: cannot read the file: No such file or directory");
    QTest::newRow("two problems")
        << QStringLiteral("[layout]\ntop = 1001\n\n[[item]]\nlabel = \"Карта сайту\"\nwidth = 89\nurl = \"sitemap_u.html\"\n"
                          "lable = \"x\"\n")
        << QStringLiteral("%1:2:7: [layout]: top is 1001; accepted: an integer from 0 to 1000\n"
                          "%1:8:1: main item 1: unknown key 'lable'; the keys here are label, width, url, sub-item");
}

void ProjectWindowTest::badFileAtStart()
{
    QFETCH(QString, text);
    QFETCH(QString, problems);

    if (!text.isEmpty())
        write(text.toStdString());
    MessageBoxes boxes;
    const std::unique_ptr<TForm1> window = TForm1::openProject(file());

    QVERIFY(window == nullptr);
    QCOMPARE(boxes.seen.size(), std::size_t(1));
    QCOMPARE(boxes.seen[0].title, QStringLiteral("site.toml \u2013 Telvo menu generator"));
    QCOMPARE(boxes.seen[0].text, problems.arg(fileName()));
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardBefore);
}

// The window's texts are the classic ones: of a file in the nav markup that leaves their keys out, they are refused
// as the command line refuses them, or their widths measured where a [style] can.
void ProjectWindowTest::navOnlyFileRefusedOrMeasured()
{
    const std::string tree = "markup = \"nav\"\n[[item]]\nlabel = \"News\"\nurl = \"news.html\"\n";
    write(tree, std::chrono::seconds(20));
    open();
    {
        MessageBoxes boxes;
        press(Body);
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(boxes.seen[0].text.section(QStringLiteral("; "), 0, 0),
                 QStringLiteral("%1:2:1: main item 1: width is missing").arg(fileName()));
        QCOMPARE(pane()->toPlainText(), QString());
    }

    write(tree + "[style]\nfont = \"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\"\n", std::chrono::seconds(10));
    MessageBoxes boxes;
    press(Body);
    QCOMPARE(boxes.seen.size(), std::size_t{0});
    const QString body = pane()->toPlainText();
    QVERIFY2(body.contains(QStringLiteral("m0-1-cl.gif\" height=\"12\" width=\"")), qPrintable(body.left(400)));
    QVERIFY2(!body.contains(QStringLiteral("width=\"-1\"")), qPrintable(body.left(400)));
}

QTEST_MAIN(ProjectWindowTest)
void ProjectWindowTest::autoWidthsAreTheLabels()
{
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    write("[style]\nfont = \"" + font + "\"\n[[item]]\nlabel = \"Новини\"\nwidth = \"auto\"\nurl = \"news_u.html\"\n");
    open();
    press(Body);
    // The width the command line gives the same label.
    TMenuContent content = MenuContent;
    content.items = {{telvo::AutoWidth, "news_u.html", "Новини", {}}};
    content.style = telvo::TMenuStyle{};
    content.style->font = font;
    const std::int32_t width = telvo::withAutoWidths(content, "").items.at(0).width;
    QVERIFY(width > 30);
    QVERIFY2(pane()->toPlainText().contains(QStringLiteral("m0-1-cl.gif\" height=\"12\" width=\"%1\"").arg(width)),
             qPrintable(pane()->toPlainText().left(400)));

    // A character that the font lacks is shown as a problem of the file, and the pane stays as it was.
    const QString before = pane()->toPlainText();
    write("[style]\nfont = \"" + font + "\"\n[[item]]\nlabel = \"Новини 中\"\nwidth = \"auto\"\nurl = \"news_u.html\"\n",
          std::chrono::seconds(10));
    MessageBoxes boxes;
    press(Body);
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const QString &shown = boxes.seen.front().text;
    QVERIFY2(shown.contains(QStringLiteral("main item 1 'Новини 中': the character '中' (U+4E2D) is not in the font")),
             qPrintable(shown));
    QCOMPARE(pane()->toPlainText(), before);
}

#include "ProjectWindowTest.moc"
