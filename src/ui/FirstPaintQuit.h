// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quits the program as soon as a window has painted once. The start-up benchmark times the
// game and its reference window with this same trigger.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class FirstPaintQuit : public QObject {
public:
    explicit FirstPaintQuit(QWidget* window) : window_(window) {}
    // Watches every widget of the application until the window's first paint.
    void arm() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            qApp->removeEventFilter(this);
            // After the whole paint pass, not in the middle of it.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget* window_ = nullptr;
};
