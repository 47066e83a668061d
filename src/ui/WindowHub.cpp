// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowHub.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <QWindow>
#include <exception>

#include "engine/Game.h"
#include "engine/Windows.h"
#include "ui/StrainPicture.h"
#include "ui/WindowParts.h"
#include "ui/UiText.h"

WindowHub::WindowHub(canopia::Game& game, QObject* parent) : QObject(parent), game_(game) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (QWidget* w = QApplication::activeWindow()) lastActive_ = w;
    });
}

QWidget* WindowHub::lastActiveWindow() const { return lastActive_; }

// Windows without a parent would outlive the hub otherwise.
WindowHub::~WindowHub() {
    for (auto& e : windows_)
        if (e.widget && !e.widget->parent()) delete e.widget;
}

canopia::Game& WindowHub::game() { return game_; }

bool WindowHub::allows(canopia::Command gate, int index) const { return canopia::mayRun(game_.s, gate, index); }

void WindowHub::bind(QWidget* control, canopia::Command gate, int index) {
    for (const Binding& b : bindings_)
        if (b.control == control) qFatal("canopia: %s is bound to the gate twice", qPrintable(control->objectName()));
    bindings_.push_back(Binding{control, gate, index});
    apply(bindings_.back());
}

void WindowHub::bind(QAction* entry, canopia::Command gate, int index) {
    for (const Binding& b : bindings_)
        if (b.control == entry) qFatal("canopia: %s is bound to the gate twice", qPrintable(entry->objectName()));
    bindings_.push_back(Binding{entry, gate, index});
    apply(bindings_.back());
}

void WindowHub::apply(const Binding& b) {
    ++applying_;
    if (auto* entry = qobject_cast<QAction*>(b.control)) {
        entry->setEnabled(allows(b.gate, b.index));
    } else if (auto* control = qobject_cast<QWidget*>(b.control)) {
        // A submenu is a window of its own, hidden until it pops up.
        if (qobject_cast<QMenu*>(control) || control->window()->isVisible()) control->setEnabled(allows(b.gate, b.index));
    }
    --applying_;
}

void WindowHub::applyBindings(const QWidget* window) {
    std::erase_if(bindings_, [](const Binding& b) { return b.control.isNull(); });
    for (const Binding& b : bindings_) {
        if (window) {
            auto* control = qobject_cast<QWidget*>(b.control);
            if (!control || control->window() != window) continue;
        }
        apply(b);
    }
}

void WindowHub::showGreyed(QWidget* widget, bool greyed) {
    ++applying_;
    widget->setEnabled(!greyed);
    --applying_;
}

void WindowHub::add(QWidget* window) {
    windows_[window->objectName()] = Entry{window, nullptr};
}

void WindowHub::addLazy(const QString& name, std::function<QWidget*()> make) {
    windows_[name] = Entry{nullptr, std::move(make)};
}

QWidget* WindowHub::window(const QString& name) const {
    auto it = windows_.find(name);
    if (it == windows_.end()) return nullptr;
    if (!it->widget && it->make) {
        it->widget = it->make();
        it->widget->setObjectName(name);
        ui::nameControls(it->widget);
    }
    return it->widget;
}

bool WindowHub::isBuilt(const QString& name) const {
    auto it = windows_.constFind(name);
    return it != windows_.constEnd() && it->widget;
}

void WindowHub::setMainWindow(QWidget* main) { main_ = main; }

namespace {

// Whether showing `w` asks the window manager to give it the focus. The platform reads the
// request from the native window, where Qt puts the attribute once and leaves it, so the
// window is made first and told every time.
void showActivating(QWidget* w, bool activating) {
    w->setAttribute(Qt::WA_ShowWithoutActivating, !activating);
    w->winId();
    if (QWindow* handle = w->windowHandle()) handle->setProperty("_q_showWithoutActivating", !activating);
}

} // namespace

void WindowHub::sync() {
    const auto& s = game_.s;
    if (main_ && main_->isVisible() != s.mainWindowShown) {
        QWindow* handle = main_->windowHandle();
        if (!s.mainWindowShown) {
            mainPosKept_ = handle != nullptr;
            if (handle) mainPos_ = handle->position();
            main_->hide();
        } else {
            // A window mapped again without a position of its own is placed afresh by the
            // window manager, often in a corner. Given its place while hidden, it asks for it.
            if (mainPosKept_ && handle) handle->setPosition(mainPos_);
            main_->show();
        }
    }
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        bool open = s.isOpen(it.key().toStdString());
        if (!open) {
            if (it->widget && it->widget->isVisible()) it->widget->hide();
            continue;
        }
        QWidget* w = window(it.key());
        if (!w->isVisible()) {
            const bool quiet = showsQuietly(it.key());
            showActivating(w, !quiet);
            w->show();
            w->raise();
            if (quiet) showActivating(w, true);
            else w->activateWindow();
        }
    }
}

void WindowHub::restoreMinimised() {
    auto restore = [](QWidget* w) {
        if (w && w->isVisible() && w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    };
    restore(main_);
    for (const Entry& e : windows_) restore(e.widget);
}

// The pot window at a germination, the lighting window at a sprouting: they open while the
// player is pressing Enter for "Done" and must not take that Enter. The screens of a lost game
// and of a promotion wait for the player and take the focus.
bool WindowHub::showsQuietly(const QString& name) const {
    return turns_ > 0 && name != QLatin1String(canopia::win::Congratulations) && name != QLatin1String(canopia::win::LostGame);
}

void WindowHub::openedByGame(const QString& name) {
    sync();
    if (!showsQuietly(name)) {
        raise(name);
        return;
    }
    if (!isBuilt(name)) return;
    QWidget* w = window(name);
    if (!w->isVisible()) return;
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
}

void WindowHub::raise(const QString& name) {
    if (!isBuilt(name)) return;
    QWidget* w = window(name);
    if (!w->isVisible()) return;
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    w->activateWindow();
}

void WindowHub::changed() {
    sync();
    Q_EMIT refresh();
    applyBindings();
}

void WindowHub::guarded(const std::function<void()>& f) {
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    };
    {
        Depth running(depth_);
        try {
            f();
            changed();
        } catch (const std::exception& e) {
            reportFault(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            reportFault(QString());
        }
    }
    if (depth_ == 0 && !deferred_.empty()) {
        auto waiting = std::move(deferred_);
        deferred_.clear();
        for (auto& w : waiting) w();
    }
}

// The command stops where the fault arose; the windows then show whatever the game holds.
void WindowHub::reportFault(const QString& what) {
    const QString text = what.isEmpty() ? Canopia::tr("internal error")
                                        : Canopia::tr("internal error: ") + what;
    qWarning("canopia: %s", qUtf8Printable(text));
    try {
        game_.box(text.toStdString());
        changed();
    } catch (...) {
        qWarning("canopia: the windows could not be brought up to date after that error");
    }
}

void WindowHub::whenIdle(std::function<void()> f) {
    if (busy())
        deferred_.push_back(std::move(f));
    else
        f();
}

void WindowHub::tickClock() { Q_EMIT clockTicked(); }

QPixmap WindowHub::strainPicture(const std::string& strain) {
    if (strain.empty()) return {};
    const QString key = QString::fromStdString(strain);
    auto it = pictures_.constFind(key);
    if (it != pictures_.constEnd()) return *it;
    QPixmap picture = ui::loadStrainPicture(strain);
    pictures_.insert(key, picture);
    return picture;
}
