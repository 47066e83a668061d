// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChartWindow.h"
#include "ui/WindowParts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/Game.h"
#include "ui/ChartCanvas.h"
#include "ui/ChartData.h"
#include "ui/WindowHub.h"
#include "ui/UiText.h"

namespace {

// Beside an installed program first, then, for a program of the build tree, where the build
// put it.
QStringList chartLibraryCandidates() {
    QStringList files;
    const QString exeDir = QCoreApplication::applicationDirPath();
    files << QDir::cleanPath(exeDir + QStringLiteral("/../" CANOPIA_CHARTS_LIBDIR "/" CANOPIA_CHARTS_FILE));
#ifdef CANOPIA_CHARTS_BUILD_DIR
    const QString build = QFileInfo(QStringLiteral(CANOPIA_CHARTS_BUILD_DIR)).canonicalFilePath();
    const QString exe = QFileInfo(exeDir).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so a missing build directory
    // adds nothing. The trailing '/' in the prefix test keeps a sibling directory whose name
    // merely begins with the build directory's name from counting as inside it.
    if (!build.isEmpty() && (exe == build || exe.startsWith(build + QLatin1Char('/'))))
        files << build + QStringLiteral("/" CANOPIA_CHARTS_FILE);
#endif
    return files;
}

} // namespace

ChartCanvas* makeChartCanvas(QWidget* parent, QString* why) {
    // Both statics live for the whole run. After a successful load, later calls skip the search
    // and call `make` at once. After a failed one, `failure` is no longer empty, so later calls
    // report the same text without searching again.
    static MakeChartCanvas make = nullptr;
    static QString failure;
    if (!make && failure.isEmpty()) {
        QStringList tried;
        for (const QString& file : chartLibraryCandidates()) {
            // A missing file is listed by its path alone. A file that exists but cannot be loaded,
            // or lacks the symbol, is listed with the loader's error text.
            if (!QFileInfo::exists(file)) {
                tried << file;
                continue;
            }
            QLibrary library(file);
            make = reinterpret_cast<MakeChartCanvas>(library.resolve(kMakeChartCanvasSymbol));
            if (make) break;   // the library stays loaded for the rest of the run
            tried << file + QStringLiteral(" (") + library.errorString() + QLatin1Char(')');
        }
        if (!make)
            failure = Canopia::tr("The charts cannot be shown: the chart library was not found.\nLooked for: ") +
                      tried.join(QStringLiteral(", "));
    }
    if (!make) {
        // `why` may be null when the caller does not want the reason.
        if (why) *why = failure;
        return nullptr;
    }
    return make(parent);
}

ChartWindow::ChartWindow(WindowHub& hub, Kind kind, QWidget* parent)
    : QWidget(parent, Qt::Window), hub_(hub), kind_(kind) {
    const bool grow = kind == Kind::Grow;
    setObjectName(grow ? QStringLiteral("growChart") : QStringLiteral("marketChart"));
    setWindowTitle(grow ? Canopia::tr("Grow Chart") : Canopia::tr("Market Chart"));
    setAccessibleName(windowTitle());
    resize(grow ? QSize(720, 640) : QSize(760, 460));
    // A hidden chart ignores the hub's refresh; showEvent() refreshes it when it shows again, so
    // it catches up then.
    connect(&hub_, &WindowHub::refresh, this, [this] {
        if (isVisible()) refresh();
    });
}

void ChartWindow::build() {
    // build() runs from the first showEvent(), so the chart library is searched for only when a
    // chart first shows.
    built_ = true;
    auto* layout = new QVBoxLayout(this);
    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("chartNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    layout->addWidget(note_);
    QString why;
    canvas_ = makeChartCanvas(this, &why);
    if (canvas_) {
        canvas_->setObjectName(QStringLiteral("chartCanvas"));
        canvas_->setAccessibleName(windowTitle());
        layout->addWidget(canvas_, 1);
    } else {
        // Without a canvas, refresh() returns at once, so this reason stays as the note for the
        // life of the window.
        note_->setText(why);
        layout->addStretch(1);
    }
}

void ChartWindow::showEvent(QShowEvent* event) {
    if (!built_) build();
    refresh();
    ui::nameControls(this);
    QWidget::showEvent(event);
}

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes the chart; Escape with any modifier goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChartWindow::refresh() {
    if (!built_ || !canvas_) return;
    const canopia::ChartHistory& history = hub_.game().history;
    // drawn_ starts at the largest 64-bit value, so the first refresh draws for any smaller
    // revision. After that, a redraw happens only when the history's revision has changed.
    if (history.revision() == drawn_) return;
    drawn_ = history.revision();
    const auto& samples = history.samples();
    // The note is checked in this order: no samples at all, then (grow chart only) samples with no
    // plant run, else no note. The market chart with samples always clears it.
    if (samples.empty())
        note_->setText(Canopia::tr("Nothing to draw yet: the chart grows with every turn of a game."));
    else if (kind_ == Kind::Grow && canopia::plantRuns(samples).empty())
        note_->setText(Canopia::tr("No plant has been potted yet."));
    else
        note_->clear();
    // An empty note is hidden so it takes no room above the canvas.
    note_->setVisible(!note_->text().isEmpty());
    // The canvas is drawn even while a note shows, so an empty figure replaces the previous one.
    canvas_->draw(kind_ == Kind::Grow ? ui::growFigure(samples) : ui::marketFigure(samples));
}

ChartMenu::ChartMenu(WindowHub& hub, QWidget* mainWindow) : QObject(mainWindow), hub_(hub), main_(mainWindow) {}

void ChartMenu::addEntries(QMenu* view) {
    view->addSeparator();
    struct Entry { const char* text; const char* name; QKeySequence key; ChartWindow::Kind kind; };
    // QT_TRANSLATE_NOOP only marks the texts for extraction in the "Canopia" context; Canopia::tr
    // translates them when the actions are made.
    const Entry entries[] = {
        {QT_TRANSLATE_NOOP("Canopia", "Grow Chart"), "growChartMenu", QKeySequence(Qt::CTRL | Qt::Key_G), ChartWindow::Kind::Grow},
        {QT_TRANSLATE_NOOP("Canopia", "Market Chart"), "marketChartMenu", QKeySequence(Qt::CTRL | Qt::Key_M), ChartWindow::Kind::Market},
    };
    for (const Entry& e : entries) {
        QAction* a = view->addAction(Canopia::tr(e.text));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setShortcut(e.key);
        const auto kind = e.kind;
        connect(a, &QAction::triggered, this, [this, kind] { open(kind); });
        // keys_ is handed to each chart window when window() makes it. A window made before this
        // runs gets none of the chart keys.
        keys_.append(a);
    }
}

ChartWindow* ChartMenu::window(ChartWindow::Kind kind) {
    // Slot 0 is the grow chart, slot 1 the market chart. QPointer turns null if the window is
    // deleted, and the next call then builds a new one.
    auto& w = windows_[kind == ChartWindow::Kind::Grow ? 0 : 1];
    if (!w) {
        w = new ChartWindow(hub_, kind, main_);
        w->addActions(keys_);
    }
    return w;
}

void ChartMenu::open(ChartWindow::Kind kind) {
    ChartWindow* w = window(kind);
    // Only the minimized bit is cleared, so a maximized chart comes back maximized.
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    if (!w->isVisible()) place(w);
    w->show();
    w->raise();
    w->activateWindow();
}

QRect placeBeside(const QRect& beside, const QSize& size, const QRect& area) {
    // For example: beside spans x 100..899, the area spans 0..1919 and the fit width is 760. Then
    // rightRoom is 1919 - 899 = 1020, which is at least 760, so x = 900.
    const QSize fit = size.boundedTo(area.size());
    const int rightRoom = area.right() - beside.right();
    const int leftRoom = beside.left() - area.left();
    int x;
    if (rightRoom >= fit.width())
        x = beside.right() + 1;
    else if (leftRoom >= fit.width())
        x = beside.left() - fit.width();
    else if (rightRoom >= leftRoom)
        x = area.right() + 1 - fit.width();
    else
        x = area.left();
    // For example: area bottom 1079, fit height 460, beside.top 800. Then clamp(800, 0, 620) gives
    // 620, so the window's bottom stays on screen.
    const int y = std::clamp(beside.top(), area.top(), area.bottom() + 1 - fit.height());
    return {QPoint(x, y), fit};
}

void ChartMenu::place(ChartWindow* w) {
    // Any window that is not the grow chart counts as slot 1.
    const std::size_t k = w == windows_[0] ? 0 : 1;
    if (placed_[k]) return;
    placed_[k] = true;
    QScreen* screen = main_->screen();
    // placed_ is already set, so a window first opened with no screen is never placed later.
    if (!screen) return;
    // The chart's frame is not known before it maps: the grow room's stands in for it.
    const QRect room = main_->frameGeometry();
    const QRect inner = main_->geometry();
    // The margins are the distances between the main window's frame and its client area on each
    // side.
    const QMargins frame(inner.left() - room.left(), inner.top() - room.top(), room.right() - inner.right(),
                         room.bottom() - inner.bottom());
    // The size is grown by the frame to place the outer rectangle. It is shrunk back for resize(),
    // which takes the client size, while move() takes the frame's top-left.
    QRect at = placeBeside(room, w->size().grownBy(frame), screen->availableGeometry());
    // The second chart opened beside the first one steps down by a title bar, so both show.
    const ChartWindow* other = windows_[1 - k];
    if (other && other->isVisible() && other->frameGeometry().topLeft() == at.topLeft())
        at = placeBeside(room.translated(0, frame.top() + 8), at.size(), screen->availableGeometry());
    w->resize(at.size().shrunkBy(frame));
    w->move(at.topLeft());
}
