// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace telvo {

/// The application's style, but with a group box's caption on its frame line: the line runs through the
/// middle of the caption's height, broken behind the caption, which stands a little in from the left corner.
/// The controls of a group then lie inside the frame at the places that the layout gives them.
class GroupBoxStyle : public QProxyStyle {
public:
    /// Over the application's current style.
    GroupBoxStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;
};

} // namespace telvo
