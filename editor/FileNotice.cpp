// SPDX-License-Identifier: MIT
#include "editor/FileNotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace telvo::editor {

FileNotice::FileNotice(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("fileNotice"));
    setFrameShape(QFrame::StyledPanel);
    // The colours of a tool tip stand apart from the window's and stay readable in a dark theme as well.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);

    auto *layout = new QHBoxLayout(this);
    auto *icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);
    layout->addWidget(icon);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("fileNoticeText"));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text_, 1);
    buttons_ = new QHBoxLayout;
    layout->addLayout(buttons_);
    auto *close = new QToolButton(this);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    close->setAutoRaise(true);
    close->setToolTip(tr("Close this notice"));
    close->setAccessibleName(tr("Close this notice"));
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    layout->addWidget(close, 0, Qt::AlignTop);
    hide();
}

void FileNotice::tell(const QString &text, const std::vector<Answer> &answers)
{
    // A button may be the one whose click tells the new text: it goes once its click is over.
    while (QLayoutItem *item = buttons_->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    text_->setText(text);
    for (const Answer &answer : answers) {
        auto *button = new QPushButton(answer.first, this);
        // The bar goes first: the answer may tell something new.
        connect(button, &QPushButton::clicked, this, [this, act = answer.second] {
            hide();
            act();
        });
        buttons_->addWidget(button);
    }
    show();
}

QString FileNotice::text() const
{
    return isHidden() ? QString() : text_->text();
}

} // namespace telvo::editor
