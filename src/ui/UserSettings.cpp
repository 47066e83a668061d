// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UserSettings.h"
#include "ui/UiText.h"

#include <QDir>
#include <QSettings>

#include "engine/Settings.h"
#include "ui/WindowParts.h"

namespace ui {

namespace {

// True only for a variable that is set and holds an absolute path; a relative value counts as
// unset.
bool namesAFolder(const char* variable) {
    const QString value = qEnvironmentVariable(variable);
    return !value.isEmpty() && QDir::isAbsolutePath(value);
}

} // namespace

// Empty as soon as XDG_CONFIG_HOME or HOME holds an absolute path; only when neither does is there
// a reason to show.
QString settingsNotKept() {
    if (namesAFolder("XDG_CONFIG_HOME") || namesAFolder("HOME")) return {};
    return Canopia::tr("Settings are not kept: neither HOME nor XDG_CONFIG_HOME names a folder for them.");
}

// The same test as settingsNotKept decides, so the status-bar notice and the missing settings file
// always go together.
std::unique_ptr<QSettings> userSettings() {
    if (!settingsNotKept().isEmpty()) return nullptr;
    return std::make_unique<QSettings>();
}

void noteSettingsNotKept(QMainWindow& window) {
    const QString why = settingsNotKept();
    if (!why.isEmpty()) statusNotice(window, QStringLiteral("settingsNotKept"), why);
}

void readUserSettings(canopia::Settings& settings) {
    // Set before the file is looked at, so with no settings the tip window still shows at startup.
    settings.showTipsAtStartup = 1;
    const auto user = userSettings();
    if (!user) return;
    bool ok = false;
    const int show = user->value(QStringLiteral("Options/Show Tips at Startup"), 1).toInt(&ok);
    // A value that is not a whole number falls back to 1 rather than to toInt's 0, which would
    // keep the tips away.
    settings.showTipsAtStartup = ok ? show : 1;
    for (int n = 1; n <= canopia::kCheatCodes; ++n) {
        const QVariant code = user->value(QStringLiteral("Cheats/Code%1").arg(n));
        // Only codes present in the file are passed to setCheatCode; an absent key leaves that
        // code as Settings had it.
        if (code.isValid()) settings.setCheatCode(n, code.toString().toStdString());
    }
}

namespace {
const QString kQuickClock = QStringLiteral("Options/Quick Clock");
}

bool readQuickClock() {
    const auto user = userSettings();
    // With no settings file the clock keeps its minute-by-minute animation.
    return user && user->value(kQuickClock, false).toBool();
}

void writeQuickClock(bool on) {
    if (const auto user = userSettings()) user->setValue(kQuickClock, on);
}

} // namespace ui
