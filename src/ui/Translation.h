// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window program in the player's language. Its own texts go through Canopia::tr
// (UiText.h); the game's texts arrive in English and are looked up here at the edge, so the
// game itself and the console stay English whatever the locale.

#include <QString>
#include <string>

class QTranslator;

namespace ui {

// Loads the catalogue of the system's language (and Qt's own, for the standard buttons), unless
// the player keeps English ("Options/Language" set to "en"). Help topics and tips then come
// from the data folder's translated copies where it has them.
void installTranslations();
// Installs a translator into the application and makes gameText consult the patterns.
void installTranslator(QTranslator* translator);

// Whether the player keeps the game in English; written by the Options menu, heeded at the
// next start.
bool keepsEnglish();
void setKeepsEnglish(bool english);

// A text of the game as the player's language has it: the catalogue's translation of the text
// itself, or of the pattern it was filled from (state/Text.h) with its pieces put in; any piece
// the catalogue knows (a title, a pot size) is translated too. A text the catalogue does not
// know is shown as it is.
QString gameText(const std::string& text);

} // namespace ui
