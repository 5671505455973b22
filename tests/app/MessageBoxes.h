// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <vector>

struct Message {
    QString title;
    QString text;
};

/// Closes every message box that comes up while it lives and keeps what each said.
class MessageBoxes {
public:
    MessageBoxes()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen.push_back({box->windowTitle(), box->text()});
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start(0);
    }

    std::vector<Message> seen;

private:
    QTimer timer_;
};
