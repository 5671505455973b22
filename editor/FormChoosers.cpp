// SPDX-License-Identifier: MIT
#include "editor/FormChoosers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>

namespace telvo::editor {
namespace {

/// A row of widgets that fills the field's width, the first one growing.
QHBoxLayout *rowOf(QWidget *owner)
{
    // Giving the owner to the constructor installs the layout on it, and a widget takes only one
    // layout, so each field calls this once and adds to the row it gets back.
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    return row;
}

// True only for "#" and six hex digits. "#369" and "red", which QColor would also read, are no
// colours here, so neither the swatch nor the dialog takes them up.
bool isColourText(const QString &text)
{
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return colour.match(text).hasMatch();
}

} // namespace

TextField::TextField(const QString &help, QWidget *parent) : FieldWidget(parent), edit_(new QLineEdit(this))
{
    rowOf(this)->addWidget(edit_);
    edit_->setPlaceholderText(help);
    setFocusProxy(edit_);
    // editingFinished comes when Return is pressed or the focus leaves, not with each key, and
    // setText() does not raise it, so setValue() needs no signal blocker here.
    connect(edit_, &QLineEdit::editingFinished, this, &FieldWidget::finished);
}

QString TextField::value() const
{
    return edit_->text();
}

void TextField::setValue(const QString &value)
{
    // setText() moves the cursor to the end and clears the undo history, so a refresh with the
    // same text must leave the line alone.
    if (edit_->text() != value)
        edit_->setText(value);
}

QWidget *TextField::input() const
{
    return edit_;
}

FlagField::FlagField(QWidget *parent) : FieldWidget(parent), box_(new QCheckBox(this))
{
    rowOf(this)->addWidget(box_);
    setFocusProxy(box_);
    // toggled also fires when the program changes the box. Without the blocker in setValue(), a
    // value the form shows would come back as the user's choice.
    connect(box_, &QCheckBox::toggled, this, &FieldWidget::finished);
}

QString FlagField::value() const
{
    return box_->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}

void FlagField::setValue(const QString &value)
{
    const QSignalBlocker quiet(box_);
    // Any text other than "true", the empty one included, clears the tick, and value() then reads
    // "false".
    box_->setChecked(value == QLatin1String("true"));
}

QWidget *FlagField::input() const
{
    return box_;
}

NumberBox::NumberBox(std::int32_t minimum, std::int32_t maximum, std::vector<Word> words, QWidget *parent)
    : QSpinBox(parent), lowest_(minimum), words_(std::move(words))
{
    // The range is stretched downwards by one place for each word. With a minimum of 1 and two
    // words it starts at -1: the words stand at -1 and 0, the numbers from 1 on. The parameter
    // words has been moved from by now, so the size must come from words_.
    setRange(lowest_ - static_cast<int>(words_.size()), maximum);
    // A step of the arrows is a value; the digits typed are one once the field is left.
    setKeyboardTracking(false);
}

QString NumberBox::valueText() const
{
    // The distance from the bottom of the range is the word's index: with lowest_ 1 and two words,
    // value -1 gives 0 and value 0 gives 1. It is used only below lowest_, where it is a valid
    // index.
    const int at = value() - (lowest_ - static_cast<int>(words_.size()));
    if (value() < lowest_)
        return words_[static_cast<std::size_t>(at)].value;
    return QString::number(value());
}

void NumberBox::setValueText(const QString &value)
{
    // Both setMinimum() and setValue() below can emit valueChanged, which IntegerField passes on
    // as a choice of the user.
    const QSignalBlocker quiet(this);
    bool number = false;
    const int n = value.toInt(&number);
    // A number outside the range is not clamped: with a maximum of 100, "500" goes on to the words
    // and becomes one, so valueText() still gives "500".
    if (number && n >= lowest_ && n <= maximum()) {
        setValue(n);
        return;
    }
    auto word = std::ranges::find(words_, value, &Word::value);
    if (word == words_.end()) {
        // A value of the file that the box does not offer, such as a key the file leaves out: shown as it is.
        words_.insert(words_.begin(), {value, value.isEmpty() ? tr("not given") : value});
        // The range must grow before setValue(), which would otherwise clamp to the old minimum.
        // Since the new word goes in at the front, the older ones keep their places: with lowest_
        // 1 and "auto" at 0, the new word stands at -1 and "auto" stays at 0.
        setMinimum(lowest_ - static_cast<int>(words_.size()));
        word = words_.begin();
    }
    setValue(lowest_ - static_cast<int>(words_.size()) + static_cast<int>(word - words_.begin()));
}

QString NumberBox::textFromValue(int value) const
{
    // The spin box asks this for the text of a value. It relies on minimum() being lowest_ less
    // the number of words, which the constructor and setValueText() keep so.
    if (value < lowest_)
        return words_[static_cast<std::size_t>(value - minimum())].shown;
    return QString::number(value);
}

int NumberBox::valueFromText(const QString &text) const
{
    // The reverse of textFromValue(): typed text is compared with what a word shows, not with the
    // value it stands for, and "AUTO" finds "auto". Words come before numbers, so a word shown as
    // "500" is found although 500 lies above the range.
    for (std::size_t n = 0; n < words_.size(); ++n) {
        if (words_[n].shown.compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return minimum() + static_cast<int>(n);
    }
    return text.trimmed().toInt();
}

QValidator::State NumberBox::validate(QString &text, int &) const
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return QValidator::Intermediate;
    // The words are tried before the number rules for the same reason as in valueFromText(). With
    // the word "auto", "au" is on its way and "Auto" is complete.
    for (const Word &word : words_) {
        if (word.shown.compare(typed, Qt::CaseInsensitive) == 0)
            return QValidator::Acceptable;
        if (word.shown.startsWith(typed, Qt::CaseInsensitive))
            return QValidator::Intermediate;
    }
    bool number = false;
    const int n = typed.toInt(&number);
    // A lone minus sign is the start of a number only where the range has negative ones. Other
    // text that is neither a number nor the start of a word is refused as it is typed.
    if (!number)
        return typed == QLatin1String("-") && lowest_ < 0 ? QValidator::Intermediate : QValidator::Invalid;
    // More digits only take a positive number further from the maximum, so it is refused at once.
    // With a range of 10 to 50, "60" is invalid, "4" may still become "42", and "42" is accepted.
    if (n > maximum())
        return QValidator::Invalid;
    // Fewer digits than the lowest number has are on their way to one.
    return n < lowest_ ? QValidator::Intermediate : QValidator::Acceptable;
}

IntegerField::IntegerField(std::int32_t minimum, std::int32_t maximum, std::vector<NumberBox::Word> words,
                           QWidget *parent)
    : FieldWidget(parent), box_(new NumberBox(minimum, maximum, std::move(words), this))
{
    rowOf(this)->addWidget(box_);
    setFocusProxy(box_);
    // Keyboard tracking is off in NumberBox, so typing 120 gives one signal when the field is
    // left, not one each for 1, 12 and 120.
    connect(box_, &QSpinBox::valueChanged, this, &FieldWidget::finished);
}

QString IntegerField::value() const
{
    return box_->valueText();
}

void IntegerField::setValue(const QString &value)
{
    box_->setValueText(value);
}

QWidget *IntegerField::input() const
{
    return box_;
}

ChoiceField::ChoiceField(const std::vector<std::pair<QString, QString>> &choices, QWidget *parent)
    : FieldWidget(parent), box_(new QComboBox(this))
{
    rowOf(this)->addWidget(box_);
    // The words are what the user sees; the value travels as the item's data, which value() and
    // setValue() read. Translated words therefore never reach the project.
    for (const auto &[value, words] : choices)
        box_->addItem(words, value);
    setFocusProxy(box_);
    // activated fires only for a choice of the user, also when the entry is the one already shown.
    connect(box_, &QComboBox::activated, this, &FieldWidget::finished);
}

QString ChoiceField::value() const
{
    return box_->currentData().toString();
}

void ChoiceField::setValue(const QString &value)
{
    const QSignalBlocker quiet(box_);
    // A value that is not among the choices gives index -1: the box shows no entry and value() is
    // empty.
    box_->setCurrentIndex(box_->findData(value));
}

QWidget *ChoiceField::input() const
{
    return box_;
}

ColourField::ColourField(const QString &help, QWidget *parent)
    : FieldWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this))
{
    QHBoxLayout *row = rowOf(this);
    row->addWidget(button_);
    row->addWidget(edit_, 1);
    edit_->setPlaceholderText(help);
    button_->setToolTip(tr("Choose the colour"));
    button_->setAccessibleName(tr("Choose the colour"));
    setFocusProxy(edit_);
    // The button stands left of the text, but the Tab key reaches the text first.
    setTabOrder(edit_, button_);
    // textChanged fires for typed and for set text alike, so the swatch follows setValue() and the
    // dialog too, while finished waits for the end of the editing.
    connect(edit_, &QLineEdit::textChanged, this, &ColourField::showSwatch);
    connect(edit_, &QLineEdit::editingFinished, this, &FieldWidget::finished);
    connect(button_, &QToolButton::clicked, this, &ColourField::choose);
    showSwatch();
}

QString ColourField::value() const
{
    return edit_->text();
}

void ColourField::setValue(const QString &value)
{
    if (edit_->text() != value)
        edit_->setText(value);
}

QWidget *ColourField::input() const
{
    return edit_;
}

void ColourField::showSwatch()
{
    // A text that is no colour shows an empty frame rather than a colour it does not say.
    const int side = button_->iconSize().height();
    QPixmap swatch(side, side);
    // A new pixmap holds undefined pixels, so it must be cleared before drawing.
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::WindowText));
    if (isColourText(edit_->text()))
        painter.setBrush(QColor::fromString(edit_->text()));
    // A one-pixel outline covers one pixel more than the width given: 15 for a side of 16 draws on
    // pixels 0 to 15. Without a brush the inside stays transparent.
    painter.drawRect(0, 0, side - 1, side - 1);
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    button_->setIcon(QIcon(swatch));
}

void ColourField::choose()
{
    // open() returns at once, so the dialog has to live on the heap and deletes itself when it
    // closes.
    auto *dialog = new QColorDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Choose the colour"));
    if (isColourText(edit_->text()))
        dialog->setCurrentColor(QColor::fromString(edit_->text()));
    // Sent only when the user accepts a colour. setText() renews the swatch but raises no
    // editingFinished, so finished is emitted by hand. name() writes small letters: "#b00020"
    // becomes "#B00020".
    connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor &colour) {
        edit_->setText(colour.name(QColor::HexRgb).toUpper());
        emit finished();
    });
    dialog->open();
}

FontField::FontField(QWidget *parent) : FieldWidget(parent), box_(new QComboBox(this)), file_(new QToolButton(this))
{
    QHBoxLayout *row = rowOf(this);
    row->addWidget(box_, 1);
    row->addWidget(file_);
    box_->addItems(systemFamilies());
    file_->setText(tr("File…"));
    file_->setToolTip(tr("Choose a font file"));
    setFocusProxy(box_);
    setTabOrder(box_, file_);
    connect(box_, &QComboBox::activated, this, &FieldWidget::finished);
    connect(file_, &QToolButton::clicked, this, &FontField::chooseFile);
}

QStringList FontField::systemFamilies()
{
    // The families as fontconfig names them; one that several foundries make is listed once.
    QStringList families;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        // Qt adds the foundry to a name that several share: "Courier [Adobe]" and "Courier
        // [Bitstream]" both become "Courier", and removeDuplicates() below keeps one.
        const qsizetype foundry = family.indexOf(QLatin1String(" ["));
        families.append(foundry < 0 ? family : family.left(foundry));
    }
    families.sort(Qt::CaseInsensitive);
    families.removeDuplicates();
    return families;
}

QString FontField::value() const
{
    return box_->currentText();
}

void FontField::setValue(const QString &value)
{
    const QSignalBlocker quiet(box_);
    // The whole text must match, with its case. A name not found is put on top of the list and
    // stays there, so setting it again finds it and adds no second entry.
    int at = box_->findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (at < 0) {
        // A file, or a family this system does not have: offered as the file says it.
        box_->insertItem(0, value);
        at = 0;
    }
    box_->setCurrentIndex(at);
}

QWidget *FontField::input() const
{
    return box_;
}

void FontField::chooseFile()
{
    auto *dialog = new QFileDialog(this, tr("Choose a font file"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The function is empty until setFileFolder() is called, and calling an empty std::function
    // throws.
    const QString folder = fileFolder_ ? fileFolder_() : QString();
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    dialog->setNameFilters(
        {tr("Font files (*.ttf *.otf *.ttc *.otc *.pfb *.pfa *.woff *.woff2)"), tr("All files (*)")});
    connect(dialog, &QFileDialog::fileSelected, this, [this, folder](const QString &file) {
        // The reader finds a relative font file from the project file's folder, so the project can move with it.
        const QString relative = folder.isEmpty() ? QString() : QDir(folder).relativeFilePath(file);
        // With the folder "/site", "/site/fonts/a.ttf" is stored as "fonts/a.ttf", while
        // "/usr/a.ttf" would start with ".." and keeps its full path. setValue() is silent, so
        // finished has to follow.
        setValue(relative.isEmpty() || relative.startsWith(QLatin1String("..")) ? file : relative);
        emit finished();
    });
    dialog->open();
}

ProblemLine::ProblemLine(QWidget *parent) : QLabel(parent)
{
    setStyleSheet(QStringLiteral("color: #b00020"));
    setFixedHeight(fontMetrics().height());
    // The message's length has no say in the width: with this policy and the zero width of
    // sizeHint(), a long problem does not widen the form.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ProblemLine::setProblem(const QString &problem)
{
    // The label keeps the whole message although paintEvent() may draw less of it; FormPage reads
    // text() to see whether a row still has a refused value.
    setText(problem);
    setToolTip(problem);
    update();
}

QSize ProblemLine::sizeHint() const
{
    return {0, fontMetrics().height()};
}

QSize ProblemLine::minimumSizeHint() const
{
    return sizeHint();
}

void ProblemLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The text is shortened anew at each painting, so it fits whatever width the line has after a
    // resize.
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
}

} // namespace telvo::editor
