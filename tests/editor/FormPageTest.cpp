// SPDX-License-Identifier: MIT
// The form's fields: each kind of value gets its chooser (a spin box over the reader's range, a colour's text
// beside its swatch, the system's fonts, a drop-down of exactly the values the reader takes), and a field's
// message never moves the rows below it.

#include "editor/FormChoosers.h"
#include "editor/FormWords.h"
#include "editor/SchemaForm.h"
#include "model/MenuContent.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

using namespace telvo;
using namespace telvo::editor;

Q_DECLARE_METATYPE(telvo::MenuPlace)

namespace {

/// The fields of each page of the form, by the page's name.
std::vector<FormField> pageFields(const QString &page, const TMenuContent &content, const MenuPlace &entry)
{
    if (page == QLatin1String("layout"))
        return layoutFields();
    if (page == QLatin1String("menu"))
        return menuFields();
    if (page == QLatin1String("style"))
        return styleFields(content);
    if (page == QLatin1String("navigation"))
        return navigationFields(content);
    if (page == QLatin1String("markup"))
        return documentFields(content);
    return entryFields(content, entry);
}

bool holdsCyrillic(const QString &text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

/// A page of the form over a state of its own, which takes every value the page passes on.
struct ShownPage {
    EditorState state = startingState();
    std::unique_ptr<FormPage> page;
    int taken = 0;

    /// The page of that name; an entry's page is of that entry, of the compiled-in site's menu when compiledIn.
    explicit ShownPage(const QString &name, const MenuPlace &entry = {1, 0, 0}, bool compiledIn = false)
    {
        if (compiledIn)
            state.content = MenuContent;
        page = std::make_unique<FormPage>(pageFields(name, state.content, entry), name);
        QObject::connect(page.get(), &FormPage::valueAccepted, page.get(),
                         [this](const QString &, const std::function<void(EditorState &)> &edit) {
                             edit(state);
                             ++taken;
                             page->refresh(state);
                         });
        page->refresh(state);
        page->resize(500, 1200);
        page->show();
    }

    template <typename Widget>
    Widget *field(const QString &name) const
    {
        return page->findChild<Widget *>(name);
    }
};

} // namespace

class FormPageTest : public QObject {
    Q_OBJECT

private slots:
    void eachKindOfValueHasItsWidget_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("widget");
        QTest::newRow("integer") << "layout" << "[layout]/top" << "QSpinBox";
        QTest::newRow("integer or auto") << "entry" << "main item 1/width" << "QSpinBox";
        QTest::newRow("optional integer") << "menu" << "[menu]/fold-width" << "QSpinBox";
        QTest::newRow("label") << "entry" << "main item 1/label" << "QLineEdit";
        QTest::newRow("page") << "entry" << "main item 1/url" << "QLineEdit";
        QTest::newRow("flag") << "style" << "[style]/bold" << "QCheckBox";
        QTest::newRow("colour") << "style" << "[style.main] closed/text" << "QLineEdit";
        QTest::newRow("font") << "style" << "[style]/font" << "QComboBox";
        QTest::newRow("language") << "menu" << "[menu]/language" << "QComboBox";
        QTest::newRow("markup") << "markup" << "the file/markup" << "QComboBox";
    }

    void eachKindOfValueHasItsWidget()
    {
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, widget);
        ShownPage shown(page);
        QWidget *input = shown.field<QWidget>(field);
        QVERIFY2(input != nullptr, qPrintable(field));
        QVERIFY2(input->inherits(widget.toLatin1().constData()), input->metaObject()->className());
    }

    // A spin box goes from the reader's lowest number to its highest; below them stand only the words the reader
    // also takes ("auto", a key left unsaid), and a number the box takes is the member's.
    void aSpinBoxHasTheReadersRange_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("layout") << "layout" << "[layout]/item-height" << 2 << 120 << QStringList();
        QTest::newRow("font size") << "style" << "[style]/font-size" << 4 << 200 << QStringList();
        QTest::newRow("scale") << "style" << "[style]/scale" << 1 << 4 << QStringList();
        QTest::newRow("width or auto") << "entry" << "main item 1/width" << 1 << 1000 << QStringList{"auto"};
        QTest::newRow("fold width, may be unsaid") << "menu" << "[menu]/fold-width" << 0 << 10000 << QStringList{""};
    }

    void aSpinBoxHasTheReadersRange()
    {
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(QStringList, words);
        ShownPage shown(page);
        auto *box = shown.field<NumberBox>(field);
        QVERIFY(box != nullptr);
        QCOMPARE(box->lowestNumber(), lowest);
        QCOMPARE(box->maximum(), highest);
        // The file's value may be a word the box does not offer (a width a nav file leaves out): it comes first.
        const int offered = box->minimum() + (box->valueText().isEmpty() && !words.contains(QString()) ? 1 : 0);
        QStringList below;
        for (int n = offered; n < lowest; ++n) {
            box->setValue(n);
            below.append(box->valueText());
        }
        QCOMPARE(below, words);

        box->setFocus();
        box->setValue(highest);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->valueText(), QString::number(highest));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // The digit that would pass the highest number is refused.
        QTest::keyClicks(box, QString::number(highest) + QLatin1Char('0'));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->valueText(), QString::number(highest));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(lowest));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->valueText(), QString::number(lowest));
        QCOMPARE(QString::fromStdString(shown.page->fields()[fieldIndex(*shown.page, field)].read(shown.state)),
                 QString::number(lowest));
    }

    // The colour's text and its swatch say the same colour; the dialog's choice is the text, and the project's.
    void theColourButtonAndTheTextAgree()
    {
        ShownPage shown(QStringLiteral("style"));
        const QString name = QStringLiteral("[style.main] closed/background");
        auto *edit = shown.field<QLineEdit>(name);
        auto *colour = qobject_cast<ColourField *>(edit->parentWidget());
        QVERIFY(colour != nullptr);
        const auto swatch = [colour] {
            const QToolButton *button = colour->button();
            const QImage image = button->icon().pixmap(button->iconSize()).toImage();
            return image.pixelColor(image.width() / 2, image.height() / 2).name(QColor::HexRgb).toUpper();
        };
        QCOMPARE(swatch(), edit->text());

        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("#12AB34"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(swatch(), QStringLiteral("#12AB34"));
        QCOMPARE(shown.state.content.style->main.closed.background, (TColour{0x12, 0xAB, 0x34}));

        colour->button()->click();
        auto *dialog = colour->findChild<QColorDialog *>();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->currentColor(), QColor(0x12, 0xAB, 0x34));
        dialog->setCurrentColor(QColor(0xFE, 0xDC, 0xBA));
        dialog->accept();
        QCOMPARE(edit->text(), QStringLiteral("#FEDCBA"));
        QCOMPARE(swatch(), QStringLiteral("#FEDCBA"));
        QCOMPARE(shown.state.content.style->main.closed.background, (TColour{0xFE, 0xDC, 0xBA}));
        QCOMPARE(shown.taken, 2);
    }

    // A drop-down offers exactly what the reader takes, each accepted, and nothing can be typed into it.
    void aDropDownHoldsExactlyTheAcceptedValues_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("markup") << "markup" << "the file/markup" << QStringList{"", "classic", "nav"};
        QTest::newRow("language") << "menu" << "[menu]/language" << QStringList{"", "uk", "en"};
    }

    void aDropDownHoldsExactlyTheAcceptedValues()
    {
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QStringList, values);
        ShownPage shown(page);
        auto *box = shown.field<QComboBox>(field);
        QVERIFY(!box->isEditable());
        QStringList offered;
        for (int n = 0; n < box->count(); ++n)
            offered.append(box->itemData(n).toString());
        QCOMPARE(offered, values);
        const FormField &formField = shown.page->fields()[fieldIndex(*shown.page, field)];
        for (const QString &value : values)
            QVERIFY2(!formField.problemOf(value.toStdString()), qPrintable(value));
        QVERIFY(formField.problemOf("Nav"));

        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(QString::fromStdString(formField.read(shown.state)), values.back());
    }

    // The font is one of the system's families, or a font file picked from the disk.
    void theFontIsAFamilyOrAFile()
    {
        ShownPage shown(QStringLiteral("style"));
        auto *box = shown.field<QComboBox>(QStringLiteral("[style]/font"));
        QVERIFY(FontField::systemFamilies().contains(QStringLiteral("DejaVu Sans")));
        QCOMPARE(box->currentText(), QString::fromStdString(shown.state.content.style->font));
        QVERIFY(box->findText(QStringLiteral("DejaVu Serif")) >= 0);
        box->setFocus();
        box->setCurrentIndex(box->findText(QStringLiteral("DejaVu Serif")));
        emit box->activated(box->currentIndex());
        QCOMPARE(shown.state.content.style->font, std::string("DejaVu Serif"));

        // A file below the project file's folder is named from there, as the reader finds it; one elsewhere whole.
        QTemporaryDir project;
        QTemporaryDir elsewhere;
        shown.page->setFileFolder([&project] { return project.path(); });
        QDir(project.path()).mkdir(QStringLiteral("fonts"));
        const auto pick = [&shown, box](const QString &file) {
            QFile(file).open(QIODevice::WriteOnly);
            auto *font = qobject_cast<FontField *>(box->parentWidget());
            font->fileButton()->click();
            auto *dialog = font->findChild<QFileDialog *>();
            QVERIFY(dialog != nullptr);
            // The whole name typed, as a user would: a file chosen by selectFile races the dialog's reading of the
            // folder.
            auto *typed = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(typed != nullptr);
            typed->setText(file);
            QTest::keyClick(typed, Qt::Key_Return);
            QTRY_VERIFY(font->findChild<QFileDialog *>() == nullptr);
        };
        pick(project.filePath(QStringLiteral("fonts/Label.ttf")));
        QCOMPARE(shown.state.content.style->font, std::string("fonts/Label.ttf"));
        QCOMPARE(box->currentText(), QStringLiteral("fonts/Label.ttf"));
        const QString outside = elsewhere.filePath(QStringLiteral("Other.otf"));
        pick(outside);
        QCOMPARE(QString::fromStdString(shown.state.content.style->font), outside);
    }

    // A refused value's message stands on the line kept for it: the next row does not move, so a click aimed at
    // it lands in it.
    void aFieldsMessageDoesNotMoveTheNextRow()
    {
        ShownPage shown(QStringLiteral("entry"));
        auto *label = shown.field<QLineEdit>(QStringLiteral("main item 1/label"));
        auto *url = shown.field<QLineEdit>(QStringLiteral("main item 1/url"));
        auto *problem = shown.field<QLabel>(QStringLiteral("problem-main item 1/label"));
        QVERIFY(label != nullptr && url != nullptr && problem != nullptr);
        QTest::qWait(0);
        const QPoint before = url->mapTo(shown.page.get(), QPoint());
        label->setFocus();
        QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(label, Qt::Key_Delete);
        QTest::keyClick(label, Qt::Key_Return);
        QVERIFY(problem->text().startsWith(QStringLiteral("main item 1: label is empty")));
        QVERIFY(problem->isVisible());
        QTest::qWait(0);
        QCOMPARE(url->mapTo(shown.page.get(), QPoint()), before);
        QCOMPARE(shown.taken, 0);
    }

    // Captions and headings are words, not the file's syntax.
    void captionsAreWordsNotTheFilesSyntax()
    {
        ShownPage shown(QStringLiteral("style"));
        QStringList texts;
        for (const QLabel *label : shown.page->findChildren<QLabel *>())
            texts.append(label->text());
        QVERIFY(texts.contains(QStringLiteral("<b>Main items, closed</b>")));
        QVERIFY(texts.contains(QStringLiteral("<b>Sub items, pointer over</b>")));
        QVERIFY(texts.contains(QStringLiteral("Background colour *")));
        for (const QString &text : texts)
            QVERIFY2(!text.contains(QLatin1Char('[')) && !text.contains(QLatin1Char('-')), qPrintable(text));
    }

    // A page that goes while one of its fields has the focus passes on nothing from that field as it goes.
    void aPageGoneWithAFocusedFieldPassesNothingOn()
    {
        ShownPage shown(QStringLiteral("entry"));
        QVERIFY(QTest::qWaitForWindowActive(shown.page.get()));
        auto *label = shown.field<QLineEdit>(QStringLiteral("main item 1/label"));
        label->setFocus();
        QTest::keyClicks(label, QStringLiteral("Prices"));
        QVERIFY(label->hasFocus());
        shown.page.reset();
        QCOMPARE(shown.taken, 0);
    }

    // In Ukrainian every caption, heading, tool tip, placeholder and choice of the form is Ukrainian, and so are
    // the entries' names: "Головний пункт 1", never "main item 1".
    void everyTextOfTheFormInUkrainian_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<MenuPlace>("entry");
        QTest::newRow("main item") << "entry" << MenuPlace{1, 0, 0};
        QTest::newRow("sub item") << "entry" << MenuPlace{1, 1, 0};
        QTest::newRow("link") << "entry" << firstLink();
        for (const char *page : {"layout", "menu", "style", "navigation", "markup"})
            QTest::newRow(page) << page << MenuPlace{};
    }

    void everyTextOfTheFormInUkrainian()
    {
        QFETCH(QString, page);
        QFETCH(MenuPlace, entry);
        QTranslator ukrainian;
        QVERIFY(ukrainian.load(QStringLiteral(":/i18n/telvo-menu-editor_uk.qm")));
        QCoreApplication::installTranslator(&ukrainian);
        ShownPage shown(page, entry, true);
        QVERIFY(!shown.page->fields().empty());
        for (const QLabel *label : shown.page->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                QVERIFY2(holdsCyrillic(label->text()), qPrintable(label->text()));
        }
        for (const QWidget *input : shown.page->findChildren<QWidget *>()) {
            const QString name = input->objectName();
            if (!name.contains(QLatin1Char('/')) || name.startsWith(QLatin1String("problem-")))
                continue;
            QVERIFY2(holdsCyrillic(input->toolTip()), qPrintable(input->objectName() + ": " + input->toolTip()));
            if (const auto *line = qobject_cast<const QLineEdit *>(input))
                QVERIFY2(holdsCyrillic(line->placeholderText()), qPrintable(line->placeholderText()));
            const auto *box = qobject_cast<const QComboBox *>(input);
            for (int n = 0; box != nullptr && qobject_cast<const FontField *>(box->parentWidget()) == nullptr &&
                 n < box->count();
                 ++n)
                QVERIFY2(holdsCyrillic(box->itemText(n)), qPrintable(box->itemText(n)));
        }
        QCOMPARE(placeWords(MenuPlace{1, 0, 0}), QStringLiteral("Головний пункт 1"));
        QCoreApplication::removeTranslator(&ukrainian);
    }

private:
    static MenuPlace firstLink()
    {
        for (std::int32_t i = 1; i <= MenuContent.MainItemCount(); ++i) {
            for (std::int32_t j = 1; j <= MenuContent.SubItemCount(i); ++j) {
                if (MenuContent.Sub2ItemCount(i, j) > 0)
                    return {i, j, 1};
            }
        }
        qFatal("the compiled-in menu has no sub2 link");
    }

    static std::size_t fieldIndex(const FormPage &page, const QString &name)
    {
        const std::vector<FormField> &fields = page.fields();
        for (std::size_t n = 0; n < fields.size(); ++n) {
            if (QString::fromStdString(fields[n].place + "/" + fields[n].key) == name)
                return n;
        }
        qFatal("no field %s", qPrintable(name));
    }
};

QTEST_MAIN(FormPageTest)
#include "FormPageTest.moc"
