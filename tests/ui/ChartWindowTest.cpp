// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grow and market charts, the status bar's day and week, and the Quick Clock setting.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QScreen>
#include <QStatusBar>
#include <QValueAxis>
#include <cmath>
#include <memory>

#include "UiFixture.h"
#include "ui/ChartCanvas.h"
#include "ui/ChartData.h"
#include "ui/ChartWindow.h"

namespace win = canopia::win;

namespace {

// The number of points of every line of a chart window, panel by panel.
QList<QList<int>> pointCounts(QWidget* window) {
    QList<QList<int>> out;
    for (QChartView* view : window->findChildren<QChartView*>()) {
        QList<int> panel;
        for (QAbstractSeries* s : view->chart()->series()) panel << static_cast<QLineSeries*>(s)->count();
        out << panel;
    }
    return out;
}

QLineSeries* line(QWidget* window, int panel, int index) {
    auto views = window->findChildren<QChartView*>();
    return static_cast<QLineSeries*>(views.at(panel)->chart()->series().at(index));
}

void chooseStep(UiFixture& f, const char* option) { UiFixture::tick(f.child<QRadioButton>(option)); }

// Turns without the minute-by-minute clock, so long games stay quick to play here.
void playTurns(UiFixture& f, int turns) {
    const bool quick = f.hub.quickClock();
    f.hub.setQuickClock(true);
    chooseStep(f, "Option2");
    for (int i = 0; i < turns; ++i) f.click("done");
    f.hub.setQuickClock(quick);
}

} // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The Quick Clock setting is written: keep it away from the player's own settings.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
    }
    void cleanup() { QSettings().clear(); }

    void viewMenuOffersBothCharts_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("grow") << "growChartMenu" << "Grow Chart" << QKeySequence(Qt::CTRL | Qt::Key_G) << "growChart"
                              << "Grow Chart";
        QTest::newRow("market") << "marketChartMenu" << "Market Chart" << QKeySequence(Qt::CTRL | Qt::Key_M)
                                << "marketChart" << "Market Chart";
    }
    // Each chart window is built when first opened, and opens whether or not a game runs.
    void viewMenuOffersBothCharts() {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QKeySequence, key);
        QFETCH(QString, window);
        QFETCH(QString, title);
        UiFixture f;
        QAction* a = f.menuAction(qPrintable(entry));
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        QCOMPARE(a->shortcut(), key);
        QVERIFY(a->isEnabled());
        QVERIFY(!f.main->findChild<QWidget*>(window));
        a->trigger();
        auto* w = f.main->findChild<ChartWindow*>(window);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), title);
        QVERIFY2(w->canvas(), qPrintable(w->findChild<QLabel*>("chartNote")->text()));
        // Opened again, it is the same window.
        a->trigger();
        QCOMPARE(f.main->findChildren<ChartWindow*>(window).size(), 1);
        // The charts are the player's own: a turn does not hide them, and the game does not
        // count them among its windows.
        f.startGame();
        playTurns(f, 1);
        QVERIFY(w->isVisible());
        QVERIFY(f.game.s.openWindows.empty());
    }

    // Both charts follow every turn while they show, and start again with a new game.
    void chartsFollowTheTurns() {
        UiFixture f;
        f.startGame();
        f.menuAction("marketChartMenu")->trigger();
        f.menuAction("growChartMenu")->trigger();
        auto* market = f.main->findChild<ChartWindow*>("marketChart");
        auto* grow = f.main->findChild<ChartWindow*>("growChart");
        QCOMPARE(pointCounts(market), (QList<QList<int>>{{0, 0}}));
        QCOMPARE(pointCounts(grow), (QList<QList<int>>{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));

        playTurns(f, 3);
        QCOMPARE(pointCounts(market), (QList<QList<int>>{{3, 3}}));
        QCOMPARE(line(market, 0, 0)->at(2), QPointF(1.5, f.game.s.market.p1));
        QCOMPARE(line(market, 0, 1)->at(2), QPointF(1.5, f.game.s.main.budget));

        // A plant in a pot of slot 2 appears on the grow chart from its first turn there.
        auto& p = f.game.s.slot(2);
        p.strain = "Kaya";
        p.status = canopia::PlantStatus::Planted;
        p.height = 4;
        p.bar = 90;
        playTurns(f, 2);
        QCOMPARE(pointCounts(grow), (QList<QList<int>>{{0, 2, 0, 0, 0}, {0, 2, 0, 0, 0}}));
        QCOMPARE(line(grow, 0, 1)->at(0).x(), 0.25);
        QCOMPARE(line(grow, 0, 1)->at(1).x(), 0.5);
        QCOMPARE(line(grow, 0, 1)->at(1).y(), f.game.s.slot(2).height);
        QCOMPARE(line(grow, 1, 1)->at(1).y(), double(f.game.s.slot(2).bar));

        // A hidden chart catches up when it shows again.
        market->hide();
        playTurns(f, 1);
        f.menuAction("marketChartMenu")->trigger();
        QCOMPARE(pointCounts(market), (QList<QList<int>>{{6, 6}}));

        f.startGame();
        QCOMPARE(pointCounts(market), (QList<QList<int>>{{0, 0}}));
        QCOMPARE(pointCounts(grow), (QList<QList<int>>{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
    }

    // A long game's line keeps no more points than a chart can show, but keeps its first and
    // latest turns and every peak and trough.
    void longLinesKeepTheirShape() {
        std::vector<canopia::ChartSample> samples(10000);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i].ref = static_cast<int>(i) + 1;
            samples[i].price = 100 + static_cast<double>((i * 7919) % 101);   // jagged
            samples[i].cash = static_cast<double>(i);
        }
        samples[4321].price = 5000;   // one turn's spike
        samples[6789].price = -3;
        const ChartFigure f = ui::marketFigure(samples);
        for (const ChartLine& l : f.panels.at(0).lines) {
            QVERIFY(l.points.size() <= 1024);
            QCOMPARE(l.points.front().x(), canopia::dayPosition(1));
            QCOMPARE(l.points.back().x(), canopia::dayPosition(10000));
            for (qsizetype i = 1; i < l.points.size(); ++i) QVERIFY(l.points[i - 1].x() < l.points[i].x());
        }
        const QList<QPointF>& price = f.panels.at(0).lines.at(0).points;
        auto has = [&](QPointF p) { return price.contains(p); };
        QVERIFY(has(QPointF(canopia::dayPosition(4322), 5000)));
        QVERIFY(has(QPointF(canopia::dayPosition(6790), -3)));
        QCOMPARE(f.panels.at(0).lines.at(1).points.back().y(), 9999.0);
        QVERIFY(f.panels.at(0).y[0].low <= -3 && f.panels.at(0).y[0].high >= 5000);
    }

    // Escape closes a chart, and Ctrl+G and Ctrl+M work from either chart as from the grow room.
    void chartKeysWorkFromTheCharts() {
        UiFixture f;
        f.startGame();
        auto key = [](QWidget* window, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(target, Qt::Key(k), mods);
        };
        key(f.main.get(), Qt::Key_G, Qt::ControlModifier);
        auto* grow = f.main->findChild<ChartWindow*>("growChart");
        QVERIFY(grow && grow->isVisible());
        key(grow, Qt::Key_M, Qt::ControlModifier);
        auto* market = f.main->findChild<ChartWindow*>("marketChart");
        QVERIFY(market && market->isVisible());
        key(market, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(grow));
        key(grow, Qt::Key_Escape);
        QVERIFY(!grow->isVisible());
        market->activateWindow();
        key(market, Qt::Key_Escape);
        QVERIFY(!market->isVisible());
        // Closed by Escape, a chart opens again with its key.
        f.main->activateWindow();
        key(f.main.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(market->isVisible());
    }

    // Each axis ends on whole steps of 1, 2 or 5 times a power of ten around the values it shows,
    // the step the smallest that spans them in eight; rounded out to whole steps, ten at most.
    void axesTakeANiceRange_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        QTest::newRow("cash down to -13") << -13.0 << 7328.0 << -1000.0 << 8000.0 << 1000.0;
        QTest::newRow("health bar") << 0.0 << 100.0 << 0.0 << 100.0 << 20.0;
        QTest::newRow("price") << 140.0 << 180.0 << 140.0 << 180.0 << 5.0;
        QTest::newRow("price, narrow") << 159.8 << 161.0 << 159.8 << 161.0 << 0.2;
        QTest::newRow("days") << 0.25 << 27.0 << 0.0 << 30.0 << 5.0;
        QTest::newRow("one value") << 5.0 << 5.0 << 5.0 << 6.0 << 0.2;
        QTest::newRow("deep debt") << -123456.0 << -98765.0 << -125000.0 << -95000.0 << 5000.0;
        QTest::newRow("a fortune") << 0.0 << 2.45e6 << 0.0 << 2.5e6 << 5e5;
    }
    void axesTakeANiceRange() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        const ChartRange r = ui::niceRange(low, high);
        QVERIFY2(qFuzzyCompare(r.low + 1e6, from + 1e6) && qFuzzyCompare(r.high + 1e6, to + 1e6) &&
                     qFuzzyCompare(r.step, step),
                 qPrintable(QStringLiteral("%1 to %2 by %3").arg(r.low).arg(r.high).arg(r.step)));
        const double steps = (r.high - r.low) / r.step;
        QVERIFY(std::abs(steps - std::round(steps)) < 1e-6 && steps <= 10.5);
    }

    // The market chart of a game whose cash fell to -13 and rose to 7,328: the cash axis runs
    // from -1,000 to 8,000 in steps of 1,000, and the price axis around the prices.
    void theMarketChartDrawsNiceAxes() {
        std::vector<canopia::ChartSample> samples(3);
        const double cash[] = {200, -13, 7328};
        const double price[] = {160, 140.5, 178.3};
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i].ref = static_cast<int>(i) + 1;
            samples[i].cash = cash[i];
            samples[i].price = price[i];
        }
        QString why;
        std::unique_ptr<ChartCanvas> canvas(makeChartCanvas(nullptr, &why));
        QVERIFY2(canvas, qPrintable(why));
        canvas->draw(ui::marketFigure(samples));
        auto* view = canvas->findChild<QChartView*>();
        QVERIFY(view);
        auto* left = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).at(0));
        auto* right = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).at(1));
        QVERIFY(left && right);
        QCOMPARE(right->min(), -1000.0);
        QCOMPARE(right->max(), 8000.0);
        QCOMPARE(right->tickCount(), 10);
        QVERIFY(left->min() <= 140.5 && left->min() >= 120);
        QVERIFY(left->max() >= 178.3 && left->max() <= 200);
        // The lines stay off the frame: the margin above the highest cash and below the lowest.
        QVERIFY(right->max() > 7328 && right->min() < -13);
    }

    // Where a chart opens: beside the grow room, right or else left, at its top, inside the
    // screen's free area.
    void placeBesideTheGrowRoom_data() {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1280, 900);
        QTest::newRow("room on the right") << QRect(0, 0, 500, 400) << QSize(720, 640) << screen << QRect(500, 0, 720, 640);
        QTest::newRow("room on the left") << QRect(700, 100, 500, 400) << QSize(600, 500) << screen
                                          << QRect(100, 100, 600, 500);
        QTest::newRow("no room: the wider side") << QRect(100, 50, 500, 400) << QSize(700, 640) << screen
                                                 << QRect(580, 50, 700, 640);
        QTest::newRow("no room: the left side") << QRect(700, 50, 500, 400) << QSize(760, 460) << screen
                                                << QRect(0, 50, 760, 460);
        QTest::newRow("grow room filling the width") << QRect(0, 0, 1280, 860) << QSize(760, 460) << screen
                                                     << QRect(520, 0, 760, 460);
        QTest::newRow("low grow room: kept above the bottom") << QRect(0, 400, 500, 480) << QSize(720, 640) << screen
                                                              << QRect(500, 260, 720, 640);
        QTest::newRow("a panel at the top") << QRect(0, 0, 960, 700) << QSize(720, 640) << QRect(0, 30, 1280, 870)
                                            << QRect(560, 30, 720, 640);
        QTest::newRow("small screen: made to fit") << QRect(0, 0, 800, 600) << QSize(720, 640) << QRect(0, 0, 800, 600)
                                                   << QRect(80, 0, 720, 600);
    }
    void placeBesideTheGrowRoom() {
        QFETCH(QRect, room);
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        const QRect at = placeBeside(room, size, area);
        QCOMPARE(at, expected);
        QVERIFY(area.contains(at));
    }

    // Opened, a chart stands inside the screen's free area, at the grow room's top where the
    // screen allows; closed and opened again, it stays where it was.
    void chartsOpenInsideTheScreen() {
        UiFixture f;
        const QRect area = f.main->screen()->availableGeometry();
        f.main->move(area.topLeft() + QPoint(0, 20));
        for (const char* entry : {"growChartMenu", "marketChartMenu"}) f.menuAction(entry)->trigger();
        auto* grow = f.main->findChild<ChartWindow*>("growChart");
        auto* market = f.main->findChild<ChartWindow*>("marketChart");
        for (ChartWindow* w : {grow, market}) {
            QVERIFY(w->isVisible());
            QVERIFY2(area.contains(w->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
        }
        QVERIFY(grow->frameGeometry().topLeft() != market->frameGeometry().topLeft());
        grow->move(grow->pos() + QPoint(-10, 10));
        const QPoint left = grow->pos();
        grow->close();
        f.menuAction("growChartMenu")->trigger();
        QCOMPARE(grow->pos(), left);
    }

    void statusBarShowsTheDayAndWeek_data() {
        QTest::addColumn<int>("turns");
        QTest::addColumn<QString>("text");
        QTest::newRow("new game") << 0 << QStringLiteral("Day 1 \u00B7 Week 1");
        QTest::newRow("end of day 1") << 4 << QStringLiteral("Day 1 \u00B7 Week 1");
        QTest::newRow("day 2") << 5 << QStringLiteral("Day 2 \u00B7 Week 1");
        QTest::newRow("day 7") << 28 << QStringLiteral("Day 7 \u00B7 Week 1");
        QTest::newRow("week 2") << 29 << QStringLiteral("Day 8 \u00B7 Week 2");
        QTest::newRow("day 12") << 45 << QStringLiteral("Day 12 \u00B7 Week 2");
    }
    void statusBarShowsTheDayAndWeek() {
        QFETCH(int, turns);
        QFETCH(QString, text);
        UiFixture f;
        auto* label = f.main->statusBar()->findChild<QLabel*>("gameDay");
        QVERIFY(label);
        QCOMPARE(label->text(), QString());   // no game yet
        f.startGame();
        playTurns(f, turns);
        QCOMPARE(f.game.s.main.ref, turns);
        QCOMPARE(label->text(), text);
    }

    void quickClockIsAnOptionOffByDefault() {
        UiFixture f;
        QAction* quick = f.menuAction("quickClock");
        QVERIFY(quick);
        QCOMPARE(QString(quick->text()).remove(QLatin1Char('&')), QStringLiteral("Quick Clock"));
        QVERIFY(quick->isCheckable());
        QVERIFY(!quick->isChecked());
        QVERIFY(!f.hub.quickClock());
    }

    // On, a "1 Day" press shows no minute of the clock and lands where the minutes would have
    // left it; off, every minute shows as before.
    void quickClockSkipsTheMinuteSteps_data() {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<int>("ticks");
        QTest::newRow("off") << false << 4 * 6 * 59;
        QTest::newRow("on") << true << 0;
    }
    void quickClockSkipsTheMinuteSteps() {
        QFETCH(bool, quick);
        QFETCH(int, ticks);
        UiFixture f;
        f.startGame();
        if (quick) f.menuAction("quickClock")->trigger();
        QCOMPARE(f.hub.quickClock(), quick);
        int seen = 0;
        f.frontend.onTick = [&] { ++seen; };
        chooseStep(f, "option1");
        f.click("done");
        QCOMPARE(seen, ticks);
        QCOMPARE(f.label("time"), QStringLiteral("24"));
        QCOMPARE(f.label("Text1"), QStringLiteral("00"));
        QCOMPARE(f.game.s.main.ref, 4);
        QCOMPARE(f.game.s.main.dayref, 4);
    }

    // The choice outlives the program run, and unticking it is kept too.
    void quickClockIsKept() {
        {
            UiFixture f;
            f.menuAction("quickClock")->trigger();
        }
        QCOMPARE(QSettings().value("Options/Quick Clock").toBool(), true);
        {
            UiFixture f;
            QVERIFY(f.menuAction("quickClock")->isChecked());
            QVERIFY(f.hub.quickClock());
            f.menuAction("quickClock")->trigger();
            QVERIFY(!f.hub.quickClock());
        }
        UiFixture f;
        QVERIFY(!f.menuAction("quickClock")->isChecked());
        QVERIFY(!f.hub.quickClock());
    }
};

QTEST_MAIN(ChartWindowTest)
#include "ChartWindowTest.moc"
