// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object of the window program. Player commands catch their own faults (see
// WindowHub::command); this is the last net for anything thrown from an event handler outside
// a command, so that a fault is written to the log instead of ending the program.

#include <QApplication>
#include <exception>

class GameApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            qCritical("canopia: internal error: %s", e.what());
        } catch (...) {
            qCritical("canopia: internal error");
        }
        return false;
    }
};
