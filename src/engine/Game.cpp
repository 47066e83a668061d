// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Game.h"

#include <algorithm>

namespace canopia {

// A null front end falls back to the member silent_, so frontend_ is never null and every method
// below calls through it without a check; silent_ is declared before frontend_, so it exists by
// then.
Game::Game(Frontend* frontend, std::uint64_t seed) : rng(seed), frontend_(frontend ? frontend : &silent_) {}

void Game::setFrontend(Frontend* frontend) { frontend_ = frontend ? frontend : &silent_; }

void Game::openWindow(const std::string& name) {
    // Opening a window that is already open adds no second entry and sends no windowsChanged
    // notice.
    if (!s.isOpen(name)) {
        s.openWindows.push_back(name);
        frontend_->windowsChanged();
    }
}

void Game::openByGame(const std::string& name) {
    openWindow(name);
    // The front end hears of it even when the window was already open and openWindow changed
    // nothing.
    frontend_->openedByGame(name);
}

void Game::closeWindow(std::string_view name) {
    auto it = std::find(s.openWindows.begin(), s.openWindows.end(), name);
    // Closing a window that is not open does nothing and sends no notice.
    if (it != s.openWindows.end()) {
        s.openWindows.erase(it);
        frontend_->windowsChanged();
    }
}

} // namespace canopia
