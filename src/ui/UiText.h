// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for showing the game's texts in widgets without disturbing the player.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <cmath>
#include <string>

#include "state/Values.h"

// Every text of the window program's own goes through Canopia::tr("&Seeds"): the catalogue's
// context "Canopia", whatever class or function the text is written in. lupdate reads the calls.
class Canopia {
    Q_DECLARE_TR_FUNCTIONS(Canopia)
};

namespace ui {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }

// A level's name as the settings window and the hall of fame write it, levels 1 to 3.
inline QString levelCaption(int level) {
    static const char* const captions[] = {QT_TRANSLATE_NOOP("Canopia", "Novice"), QT_TRANSLATE_NOOP("Canopia", "Intermediate"),
                                           QT_TRANSLATE_NOOP("Canopia", "Expert")};
    return Canopia::tr(captions[level - 1]);
}

// Only a text that differs is written back, so the cursor stays where the player typed.
inline void setTextKeepingCursor(QLineEdit* box, const std::string& text) {
    QString t = qs(text);
    if (box->text() != t) box->setText(t);
}

inline void setLabelText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}
inline void setLabelText(QLabel* label, const std::string& text) { setLabelText(label, qs(text)); }

// How many decimal places each kind of number on screen needs. The values underneath keep
// every place the rules work with; the player reads them rounded, without binary noise.
namespace places {
inline constexpr int money = 2;     // a stash row's value, a price
inline constexpr int ounces = 4;    // the stash total, a row's ounces, a plant's yield
inline constexpr int percent = 2;   // flowering progress
inline constexpr int height = 2;    // centimetres
inline constexpr int health = 2;
inline constexpr int fixed4 = 4;    // the game's four-decimal values: nutrients, pH, moisture
} // namespace places

// A number rounded, halves away from zero, to at most `places` decimals of the decimal it
// stands for, trailing zeros dropped: 0.0231549999999996 at four places is 0.0232, 929.8392488
// at two is 929.84, 720 stays 720.
inline std::string roundedText(double v, int places) {
    if (!std::isfinite(v)) return canopia::formatNumber(v);
    const double scale = std::pow(10.0, places);
    const double scaled = v * scale;
    // Past 15 digits a double carries no such places; it is shown as it is.
    if (std::fabs(scaled) >= 1e15) return canopia::formatNumber(v);
    double r = std::round(canopia::snapDecimal(scaled)) / scale;
    if (r == 0) r = 0;   // never "-0"
    return canopia::formatNumber(r);
}
inline QString rounded(double v, int places) { return qs(roundedText(v, places)); }

// A number the game keeps as text (a copy in a window's box), rounded the same way; a text that
// is not a number (a placeholder word, an empty box) is shown as it is.
inline QString roundedNumberText(const std::string& text, int places) {
    if (text.empty() || !canopia::isNumericText(text)) return qs(text);
    return rounded(canopia::numberValue(text), places);
}

} // namespace ui
