// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two commands of the window program as the player gives them, timed until the windows have
// settled (the grow room or the new window painted, and nothing left in Qt's queue): "Run" over
// seven days with five growing plants and Quick Clock, and View > "Hall of Fame" with 1,000
// finished games. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise, with
// settings and a per-user folder of its own under the temporary folder, so that the player's
// are never read or written.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../FivePlants.h"
#include "../QuietFrontend.h"
#include "../TempFolder.h"
#include "../ThousandGames.h"
#include "engine/Game.h"
#include "progress/NewGame.h"
#include "savegame/AtomicFile.h"
#include "savegame/HallOfFame.h"
#include "turn/Startup.h"
#include "ui/ContinueGame.h"
#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"
#include "ui/RunControls.h"
#include "ui/WindowHub.h"

namespace {


// Watches what Qt hands out: every event, and the paints of one window.
class Settle : public QObject {
public:
    Settle() { qApp->installEventFilter(this); }
    ~Settle() override { qApp->removeEventFilter(this); }
    Settle(const Settle&) = delete;
    Settle& operator=(const Settle&) = delete;

    // Counts the paints of `window` from now on.
    void watch(const QWidget* window) {
        window_ = window;
        name_.clear();
        paints_ = 0;
    }
    // Counts the paints of the window of that object name, which may not exist yet.
    void watch(const QString& name) {
        window_ = nullptr;
        name_ = name;
        paints_ = 0;
    }
    // Hands out Qt's events until the watched window has painted and a pass over the queue
    // finds nothing more to do. False when no paint came within two seconds.
    bool untilSettled() {
        const QDeadlineTimer deadline(2000);
        for (;;) {
            events_ = 0;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (events_ == 0) {
                if (paints_ > 0) return true;
                ++waits_;
                if (deadline.hasExpired()) return false;
            }
        }
    }
    // Hands out Qt's events until a pass over the queue finds nothing to do.
    void untilIdle() {
        do {
            events_ = 0;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        } while (events_ > 0);
    }
    // The passes that found the queue empty before the paint came: a paint that waits on a
    // timer shows here.
    long waits() const { return waits_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        ++events_;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* w = static_cast<QWidget*>(watched)->window();
            if (w == window_ || (!name_.isEmpty() && w->objectName() == name_)) ++paints_;
        }
        return false;
    }

private:
    const QWidget* window_ = nullptr;
    QString name_;
    long events_ = 0;
    long paints_ = 0;
    long waits_ = 0;
};

// The timed part of each benchmark: what the player does, then Qt until the window has painted
// and settled. Out of line, so that callgrind can count it alone
// (--toggle-collect='*playerWaits*'; its calls are the iterations).
template <class Act>
[[gnu::noinline]] bool playerWaits(Settle& settle, Act&& act) {
    act();
    return settle.untilSettled();
}

// The grow room as the program makes it, on a game of its own.
struct Program {
    canopia::Game game{nullptr, 42};
    WindowHub hub{game};
    QuietFrontend frontend{hub};
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ContinueGame> keep;

    // `keepFolder`: where the game is kept after every press, as the program keeps it in the
    // per-user folder; empty for none.
    explicit Program(const QString& keepFolder = {}) {
        game.setFrontend(&frontend);
        canopia::startProgram(game);
        window = std::make_unique<MainWindow>(hub);
        frontend.setDialogParent(window.get());
        if (!keepFolder.isEmpty()) keep = std::make_unique<ContinueGame>(hub, *window, keepFolder);
        window->resize(960, 680);
        window->show();
    }
    ~Program() {
        keep.reset();
        window.reset();
        game.setFrontend(nullptr);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    template <class T>
    T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
};

// "Run" with the days at 7, clicked, until the grow room has shown where the run stopped:
// five growing plants, Quick Clock on. Argument 1 also keeps the game in a folder after the
// run, as the program does after every press (a synced write to the disk).
void BM_RunSevenDaysWindow(benchmark::State& state) {
    TempFolder keepFolder;
    const bool keeping = state.range(0) != 0;
    Program p(keeping ? QString::fromStdString(keepFolder.path.string()) : QString());
    Settle settle;
    settle.untilIdle();
    p.child<QAction>("quickClock")->setChecked(true);
    p.hub.command(canopia::newGameCommand);
    p.hub.command([](canopia::Game& g) { canopia::settingsOk(g); });
    p.hub.command([](canopia::Game& g) { canopia::bench::plantFive(g); });
    p.child<QSpinBox>("runDays")->setValue(7);
    auto* run = p.child<QPushButton>("run");
    const canopia::GameState start = p.game.s;
    const std::vector<canopia::ChartSample> history = p.game.history.samples();
    long turns = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.game.s = start;
        p.game.history.restore(history);
        p.game.rng.setConstant(0.99);   // no friend calls, no deficiency, no sexing surprise
        p.hub.changed();
        settle.untilIdle();
        if (!run->isEnabled()) {
            state.SkipWithError("the Run button is greyed out");
            break;
        }
        settle.watch(p.window.get());
        state.ResumeTiming();
        const bool painted = playerWaits(settle, [run] { run->click(); });
        state.PauseTiming();
        if (!painted) {
            state.SkipWithError("the grow room never painted after the run");
            break;
        }
        turns += p.game.s.main.ref - start.main.ref;
        ++runs;
        state.ResumeTiming();
    }
    state.counters["turns_per_run"] = runs ? static_cast<double>(turns) / static_cast<double>(runs) : 0;
    state.counters["empty_passes"] = runs ? static_cast<double>(settle.waits()) / static_cast<double>(runs) : 0;
    state.SetLabel(keeping ? "game kept after the run" : "nothing kept");
}
BENCHMARK(BM_RunSevenDaysWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The per-user folder as the window program names it.
QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

// A hall of fame of 1,000 finished games in the per-user folder.
void writeThousandGames() { canopia::bench::writeThousandGames(dataFolder().toStdString()); }

// View > "Hall of Fame" with 1,000 games in the file, chosen in the real grow room, until the
// window has painted. Argument 0: the first opening in a run of the program, the whole way: the
// file read and checked (the grow room does that as it starts; timed here with the opening),
// the window built, filled, shown and painted; a grow room made anew for each. Argument 2: the
// same without the read, which is what the player waits for. Argument 1: the window opened
// again, built already: filled afresh, shown and painted.
void BM_HallOfFameOpen(benchmark::State& state) {
    writeThousandGames();
    const bool again = state.range(0) == 1;
    const bool reading = state.range(0) == 0;
    Settle settle;
    std::unique_ptr<Program> room;
    QWidget* hall = nullptr;
    if (again) {
        room = std::make_unique<Program>();
        room->child<QAction>("hallOfFame")->trigger();
        hall = room->child<QDialog>("HallOfFame");
    }
    std::size_t listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (again) {
            hall->hide();
        } else {
            room.reset();
            room = std::make_unique<Program>();
        }
        settle.untilIdle();
        settle.watch(QStringLiteral("HallOfFame"));
        QAction* entry = room->child<QAction>("hallOfFame");
        state.ResumeTiming();
        const bool painted = playerWaits(settle, [&] {
            if (reading) {
                canopia::HallOfFame read(dataFolder().toStdString());
                if (!read.load().empty()) return;
                listed = read.games().size();
            }
            entry->trigger();
        });
        state.PauseTiming();
        hall = room->child<QDialog>("HallOfFame");
        if (!painted || !hall || !hall->isVisible()) {
            state.SkipWithError("the hall of fame never painted");
            break;
        }
        if (!reading) listed = room->window->findChild<RunControls*>()->hall().games().size();
        state.ResumeTiming();
    }
    if (listed != 1000) state.SkipWithError("the hall did not read its 1,000 games");
    state.counters["games"] = static_cast<double>(listed);
    state.SetLabel(again ? "opened again" : reading ? "read, built, opened" : "built, opened");
    room.reset();
}
BENCHMARK(BM_HallOfFameOpen)->Arg(0)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The offscreen platform says of every window shown that it cannot raise it or pass on its
// size hints; the figures are easier to read without it.
QtMessageHandler qtSays = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& where, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (qtSays) qtSays(type, where, text);
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Settings, the kept game and the hall of fame all go below a folder of the benchmark's own.
    TempFolder home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(name, (home.path / name).c_str(), 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path runtime = home.path / "runtime";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    qtSays = qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Canopia"));
    QCoreApplication::setApplicationName(QStringLiteral("canopia-window-bench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
