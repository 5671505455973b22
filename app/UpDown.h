// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

QT_BEGIN_NAMESPACE
class QLineEdit;
class QToolButton;
QT_END_NAMESPACE

namespace telvo {

/// Up and down arrows at an edit field's right that step the field's number by one within a range.
class UpDown : public QWidget {
    Q_OBJECT

public:
    /// Arrows placed at the right of buddy, in buddy's parent, with the range 0 to 100 at position 0.
    explicit UpDown(QLineEdit *buddy);

    /// The lowest position.
    [[nodiscard]] int minimum() const { return minimum_; }
    /// The highest position.
    [[nodiscard]] int maximum() const { return maximum_; }
    /// The position that the last step, or setPosition(), left.
    [[nodiscard]] int position() const { return position_; }
    /// Sets the lowest and the highest position, moving the position inside them.
    void setRange(int minimum, int maximum);
    /// Sets the position, held inside the range, without touching the field.
    void setPosition(int position);

    /// The upper arrow.
    [[nodiscard]] QToolButton *upButton() const { return up_; }
    /// The lower arrow.
    [[nodiscard]] QToolButton *downButton() const { return down_; }

public slots:
    /// Steps one up and writes the new position into the field; does nothing at the maximum.
    void stepUp();
    /// Steps one down and writes the new position into the field; does nothing at the minimum.
    void stepDown();

protected:
    /// Lets the Up and Down keys in the field step the arrows.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stepBy(int steps);

    QLineEdit *buddy_;
    QToolButton *up_;
    QToolButton *down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

} // namespace telvo
