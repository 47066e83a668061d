// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart windows' redraw with a long game's history, and a "1 Day" press in the window
// program with the clock shown minute by minute and with Quick Clock. Runs on Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "../QuietFrontend.h"
#include "engine/Game.h"
#include "progress/NewGame.h"
#include "turn/Startup.h"
#include "ui/ChartCanvas.h"
#include "ui/ChartData.h"
#include "ui/ChartWindow.h"
#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"
#include "ui/WindowHub.h"

namespace {

// A game of `turns` turns: a market that wanders, cash that rises and falls, and in every slot
// a plant potted every 120 turns that grows for 100 of them.
std::vector<canopia::ChartSample> longGame(int turns) {
    std::vector<canopia::ChartSample> out;
    out.reserve(static_cast<std::size_t>(turns));
    for (int t = 1; t <= turns; ++t) {
        canopia::ChartSample c;
        c.ref = t;
        c.dayref = (t - 1) % 4 + 1;
        c.price = 160 + 40 * std::sin(t / 37.0) + 10 * std::sin(t / 3.1);
        c.cash = 200 + 150 * std::sin(t / 211.0) + t * 0.05;
        for (int k = 0; k < 5; ++k) {
            const int age = (t + 7 * k) % 120;
            auto& p = c.plants[static_cast<std::size_t>(k)];
            if (age < 100) {
                p.status = static_cast<std::uint8_t>(age < 12 ? canopia::PlantStatus::Planted
                                                              : canopia::PlantStatus::Vegetating);
                p.days = static_cast<std::int16_t>(age / 4);
                p.height = static_cast<float>(age * 0.6);
                p.bar = static_cast<float>(100 - (age % 30));
            }
        }
        out.push_back(c);
    }
    return out;
}

// One redraw as a player sees it after a turn: the figure made from the samples, handed to the
// chart and painted.
void redraw(benchmark::State& state, ChartWindow::Kind kind) {
    canopia::Game game;
    game.history.restore(longGame(static_cast<int>(state.range(0))));
    WindowHub hub(game);
    QWidget host;
    host.resize(kind == ChartWindow::Kind::Grow ? QSize(720, 640) : QSize(760, 460));
    QString why;
    ChartCanvas* canvas = makeChartCanvas(&host, &why);
    if (!canvas) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    canvas->resize(host.size());
    host.show();
    QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
    const auto& samples = game.history.samples();
    for (auto _ : state) {
        canvas->draw(kind == ChartWindow::Kind::Grow ? ui::growFigure(samples) : ui::marketFigure(samples));
        QPainter painter(&image);
        canvas->render(&painter);
    }
    state.counters["samples"] = static_cast<double>(samples.size());
}

void BM_MarketChartRedraw(benchmark::State& state) { redraw(state, ChartWindow::Kind::Market); }
void BM_GrowChartRedraw(benchmark::State& state) { redraw(state, ChartWindow::Kind::Grow); }
BENCHMARK(BM_MarketChartRedraw)->Arg(1000)->Arg(10000)->Arg(16384)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrowChartRedraw)->Arg(1000)->Arg(10000)->Arg(16384)->Unit(benchmark::kMillisecond);


// A "1 Day" press from the end of a day: four turns, then the windows show the state.
void BM_DayPress(benchmark::State& state) {
    canopia::Game game(nullptr, 1);
    WindowHub hub(game);
    QuietFrontend frontend(hub);
    game.setFrontend(&frontend);
    canopia::startProgram(game);
    auto window = std::make_unique<MainWindow>(hub);
    window->show();
    hub.command(canopia::newGameCommand);
    hub.command([](canopia::Game& g) { canopia::settingsOk(g); });
    window->findChild<QRadioButton*>(QStringLiteral("option1"))->click();
    hub.setQuickClock(state.range(0) != 0);
    for (auto _ : state) {
        game.s.main.budget = 200;   // the game never runs out of money here
        game.s.hidden.gameover = 0;
        window->doneClicked();
        QApplication::processEvents();
    }
    state.SetLabel(state.range(0) ? "Quick Clock" : "clock shown");
    window.reset();
    game.setFrontend(nullptr);
}
BENCHMARK(BM_DayPress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
