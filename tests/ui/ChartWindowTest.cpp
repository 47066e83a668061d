// The grow and market charts, the status bar's day and week, and the Quick Clock setting.

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>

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
