// SPDX-License-Identifier: MIT
#include "app/UpDown.h"

#include "model/IntegerText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace telvo {
namespace {

// Shared by the widget and both buttons, so that the buttons fill its whole width.
constexpr int arrowsWidth = 12;

// The parent owns the button. Auto-repeat makes a held arrow click again and again, and without a
// focus policy a click leaves the cursor in the edit field.
QToolButton *createArrow(QWidget *parent, Qt::ArrowType direction, const QRect &geometry)
{
    auto *arrow = new QToolButton(parent);
    arrow->setArrowType(direction);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setGeometry(geometry);
    return arrow;
}

} // namespace

// The buddy must not be null and must have its final geometry already, because the place and
// height are taken from it once, here.
UpDown::UpDown(QLineEdit *buddy) : QWidget(buddy->parentWidget()), buddy_(buddy)
{
    setFocusPolicy(Qt::NoFocus);
    setGeometry(buddy->x() + buddy->width(), buddy->y(), arrowsWidth, buddy->height());
    // The upper arrow gets the odd pixel: a height of 21 splits into 11 and 10, with no gap
    // between them.
    const int upperHeight = (height() + 1) / 2;
    up_ = createArrow(this, Qt::UpArrow, QRect(0, 0, arrowsWidth, upperHeight));
    down_ = createArrow(this, Qt::DownArrow, QRect(0, upperHeight, arrowsWidth, height() - upperHeight));
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
    buddy->installEventFilter(this);
}

// A maximum below the minimum is raised to it, so (5, 3) gives the range 5 to 5. This also keeps
// the bounds in the order std::clamp requires.
void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
}

void UpDown::setPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDown::stepUp()
{
    stepBy(1);
}

void UpDown::stepDown()
{
    stepBy(-1);
}

// Returning true keeps the key from the line edit, even when the step changes nothing at a limit.
bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// With the range 0 to 100 and position 10, a field showing 40 steps up to 41. A field showing 500
// is out of range and ignored, so the step gives 11.
void UpDown::stepBy(int steps)
{
    // A number typed into the field is where the next step starts from.
    try {
        const int typed = toInt32(buddy_->text().toStdString());
        if (typed >= minimum_ && typed <= maximum_)
            position_ = typed;
    } catch (const ConversionError &) {
        // Not a number: the step starts from the last position.
    }
    // At a limit the field is left as it is, even if its text is not a number.
    const int next = std::clamp(position_ + steps, minimum_, maximum_);
    if (next == position_)
        return;
    // Stored before the text is set, so that slots run by the text change already read the new
    // position.
    position_ = next;
    buddy_->setText(QString::number(next));
}

} // namespace telvo
