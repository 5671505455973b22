// SPDX-License-Identifier: MIT
#include "app/GroupBoxStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace telvo {
namespace {

// How far the caption stands in from the frame's left corner, and the gap in the line on either side of it.
constexpr int captionIndent = 7;
constexpr int captionGap = 3;

} // namespace

GroupBoxStyle::GroupBoxStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                       const QWidget *widget) const
{
    const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || group == nullptr || !(group->subControls & SC_GroupBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame first, broken behind the caption with a little room on either side; then the rest as the
    // base style draws it.
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(*group);
    frame.features = group->features;
    frame.lineWidth = group->lineWidth;
    frame.midLineWidth = group->midLineWidth;
    frame.rect = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
    QRegion region(group->rect);
    if (!group->text.isEmpty())
        region -= subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget).adjusted(-captionGap, 0, captionGap, 0);
    painter->save();
    painter->setClipRegion(region);
    drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    painter->restore();

    QStyleOptionGroupBox rest = *group;
    rest.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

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
    // The base style puts the caption in the top left corner.
    return rect.translated(option->direction == Qt::RightToLeft ? -captionIndent : captionIndent, 0);
}

} // namespace telvo
