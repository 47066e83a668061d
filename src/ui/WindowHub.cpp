#include "ui/WindowHub.h"

#include <QWidget>

#include "engine/Game.h"

WindowHub::WindowHub(canopia::Game& game, QObject* parent) : QObject(parent), game_(game) {}

// Windows without a parent would outlive the hub otherwise.
WindowHub::~WindowHub() {
    for (auto& e : windows_)
        if (e.widget && !e.widget->parent()) delete e.widget;
}

canopia::Game& WindowHub::game() { return game_; }

bool WindowHub::allows(canopia::Command gate, int index) const { return canopia::mayRun(game_.s, gate, index); }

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
    }
    return it->widget;
}

bool WindowHub::isBuilt(const QString& name) const {
    auto it = windows_.constFind(name);
    return it != windows_.constEnd() && it->widget;
}

void WindowHub::setMainWindow(QWidget* main) { main_ = main; }

void WindowHub::sync() {
    const auto& s = game_.s;
    if (main_ && main_->isVisible() != s.mainWindowShown) main_->setVisible(s.mainWindowShown);
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        bool open = s.isOpen(it.key().toStdString());
        if (!open) {
            if (it->widget && it->widget->isVisible()) it->widget->hide();
            continue;
        }
        QWidget* w = window(it.key());
        if (!w->isVisible()) {
            w->show();
            w->raise();
            w->activateWindow();
        }
    }
}

void WindowHub::raise(const QString& name) {
    if (!isBuilt(name)) return;
    QWidget* w = window(name);
    if (!w->isVisible()) return;
    w->raise();
    w->activateWindow();
}

void WindowHub::changed() {
    sync();
    Q_EMIT refresh();
}

void WindowHub::tickClock() { Q_EMIT clockTicked(); }
