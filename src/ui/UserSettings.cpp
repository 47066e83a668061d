#include "ui/UserSettings.h"

#include <QSettings>

#include "engine/Settings.h"

namespace ui {

void readUserSettings(canopia::Settings& settings) {
    QSettings user;
    bool ok = false;
    const int show = user.value(QStringLiteral("Options/Show Tips at Startup"), 1).toInt(&ok);
    settings.showTipsAtStartup = ok ? show : 1;
    for (int n = 1; n <= canopia::kCheatCodes; ++n) {
        const QVariant code = user.value(QStringLiteral("Cheats/Code%1").arg(n));
        if (code.isValid()) settings.setCheatCode(n, code.toString().toStdString());
    }
}

namespace {
const QString kQuickClock = QStringLiteral("Options/Quick Clock");
}

bool readQuickClock() { return QSettings().value(kQuickClock, false).toBool(); }

void writeQuickClock(bool on) {
    QSettings user;
    user.setValue(kQuickClock, on);
}

} // namespace ui
