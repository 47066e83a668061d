// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's last net: a fault thrown from an event handler outside any command is
// logged, and the program goes on.

#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "ui/GameApplication.h"

namespace {

class FaultyWidget : public QWidget {
public:
    int handled = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            ++handled;
            throw std::runtime_error("broken handler");
        }
        return QWidget::event(e);
    }
};

} // namespace

class FaultTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aFaultInAnEventHandlerIsLoggedNotFatal() {
        FaultyWidget w;
        QTest::ignoreMessage(QtCriticalMsg, "canopia: internal error: broken handler");
        QEvent direct(QEvent::User);
        QCOMPARE(QCoreApplication::sendEvent(&w, &direct), false);
        QCoreApplication::postEvent(&w, new QEvent(QEvent::User));
        QTest::ignoreMessage(QtCriticalMsg, "canopia: internal error: broken handler");
        QCoreApplication::processEvents();
        QCOMPARE(w.handled, 2);
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 7);   // the event loop still runs
    }
};

int main(int argc, char** argv) {
    GameApplication app(argc, argv);
    FaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FaultTest.moc"
