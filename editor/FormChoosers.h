// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
QT_END_NAMESPACE

// The widgets of the form's fields. Each holds one value as the form's text, the text the codec of its kind takes
// from a field ("#336699", "auto", "12", "nav"), whatever it shows; the form checks that text with the reader's
// rules before the project takes it.
namespace telvo::editor {

/// A field's widget: its value as the form's text, and a signal when the user has chosen or typed one.
class FieldWidget : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    /// The value as the form's text.
    [[nodiscard]] virtual QString value() const = 0;
    /// Shows the value, without passing it on.
    virtual void setValue(const QString &value) = 0;
    /// The widget that takes the focus and bears the field's name.
    [[nodiscard]] virtual QWidget *input() const = 0;

signals:
    /// A value was chosen, or typed and left.
    void finished();
};

/// A line of text; the help stands in it while it is empty.
class TextField : public FieldWidget {
    Q_OBJECT

public:
    TextField(const QString &help, QWidget *parent);
    [[nodiscard]] QString value() const override;
    void setValue(const QString &value) override;
    [[nodiscard]] QWidget *input() const override;

private:
    QLineEdit *edit_ = nullptr;
};

/// A check box: "true" or "false".
class FlagField : public FieldWidget {
    Q_OBJECT

public:
    explicit FlagField(QWidget *parent);
    [[nodiscard]] QString value() const override;
    void setValue(const QString &value) override;
    [[nodiscard]] QWidget *input() const override;

private:
    QCheckBox *box_ = nullptr;
};

/// A spin box over a range, below whose lowest number stand the words of values that are no number: "auto", or
/// an empty field. Its value is the number's text, or the text the word stands for.
class NumberBox : public QSpinBox {
    Q_OBJECT

public:
    /// A word below the numbers: the text it stands for and how the box shows it.
    struct Word {
        QString value;
        QString shown;
    };
    NumberBox(std::int32_t minimum, std::int32_t maximum, std::vector<Word> words, QWidget *parent);
    [[nodiscard]] QString valueText() const;
    /// Shows the value; a text that is neither a number nor one of the words becomes a word of its own.
    void setValueText(const QString &value);
    [[nodiscard]] std::int32_t lowestNumber() const { return lowest_; }

protected:
    [[nodiscard]] QString textFromValue(int value) const override;
    [[nodiscard]] int valueFromText(const QString &text) const override;
    [[nodiscard]] QValidator::State validate(QString &text, int &pos) const override;

private:
    std::int32_t lowest_;
    std::vector<Word> words_; // words_[n] stands at lowest_ - words_.size() + n
};

/// An integer in the schema's range, as a spin box.
class IntegerField : public FieldWidget {
    Q_OBJECT

public:
    IntegerField(std::int32_t minimum, std::int32_t maximum, std::vector<NumberBox::Word> words, QWidget *parent);
    [[nodiscard]] QString value() const override;
    void setValue(const QString &value) override;
    [[nodiscard]] QWidget *input() const override;

private:
    NumberBox *box_ = nullptr;
};

/// A drop-down of the values a key accepts, each shown in words.
class ChoiceField : public FieldWidget {
    Q_OBJECT

public:
    /// choices: each value with its words.
    ChoiceField(const std::vector<std::pair<QString, QString>> &choices, QWidget *parent);
    [[nodiscard]] QString value() const override;
    void setValue(const QString &value) override;
    [[nodiscard]] QWidget *input() const override;

private:
    QComboBox *box_ = nullptr;
};

/// A colour's "#RRGGBB" text beside a button whose swatch shows it and which opens a colour dialog.
class ColourField : public FieldWidget {
    Q_OBJECT

public:
    ColourField(const QString &help, QWidget *parent);
    [[nodiscard]] QString value() const override;
    void setValue(const QString &value) override;
    [[nodiscard]] QWidget *input() const override;
    /// The button with the swatch.
    [[nodiscard]] QToolButton *button() const { return button_; }

private:
    void showSwatch();
    void choose();

    QLineEdit *edit_ = nullptr;
    QToolButton *button_ = nullptr;
};

/// A font: a drop-down of the system's font families, and a button that picks a font file.
class FontField : public FieldWidget {
    Q_OBJECT

public:
    explicit FontField(QWidget *parent);
    [[nodiscard]] QString value() const override;
    void setValue(const QString &value) override;
    [[nodiscard]] QWidget *input() const override;
    /// The button that picks a file.
    [[nodiscard]] QToolButton *fileButton() const { return file_; }
    /// Where the project's file lies, asked when a font file is picked: a file below it is named from there.
    void setFileFolder(std::function<QString()> folder) { fileFolder_ = std::move(folder); }
    /// The font families of the system, as a font chooser offers them.
    [[nodiscard]] static QStringList systemFamilies();

private:
    void chooseFile();

    QComboBox *box_ = nullptr;
    QToolButton *file_ = nullptr;
    std::function<QString()> fileFolder_;
};

/// A line reserved for a field's problem: one line high whether or not it holds one, so that the rows below stay
/// where they are; a longer message ends in "…" and is whole in the tool tip.
class ProblemLine : public QLabel {
    Q_OBJECT

public:
    explicit ProblemLine(QWidget *parent);
    void setProblem(const QString &problem);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace telvo::editor
