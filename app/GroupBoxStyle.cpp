#include "app/GroupBoxStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace telvo {
namespace {

// How far the caption stands in from the frame's left corner, and the gap in the line on either side of it.
constexpr int captionIndent = 6;
constexpr int captionGap = 2;

} // namespace

GroupBoxStyle::GroupBoxStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void GroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QRect frame = option->rect;
    frame.setTop(frame.top() + option->fontMetrics.height() / 2);
    // An etched line: dark, with a light line inside it.
    qDrawShadeRect(painter, frame, option->palette, true, 1, 0);
}

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                    const QWidget *widget) const
{
    const QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_GroupBox || subControl != SC_GroupBoxLabel)
        return rect;
    // The base style puts the caption in the top left corner; the frame is drawn around it, broken behind it.
    const int indent = option->direction == Qt::RightToLeft ? -captionIndent : captionIndent;
    return rect.translated(indent, 0).adjusted(-captionGap, 0, captionGap, 0);
}

} // namespace telvo
