// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <algorithm>
#include <vector>

#include "engine/DataFiles.h"

namespace ui {

namespace {

const QString kLanguageKey = QStringLiteral("Options/Language");
constexpr const char* kGameContext = "Game";

// The game's texts with %1..., as the catalogue lists them.
constexpr const char* kPatterns[] = {
#include "GamePatterns.inc"
    nullptr};

bool translating = false;
// The information box asks again at every clock step of a turn: its last text is kept.
QString lastEnglish, lastShown;

struct Pattern {
    const char* source;
    QRegularExpression match;
    std::vector<int> pieces;   // for each capture, the number of its %n
};

// A pattern as an anchored expression: its words as they are, each %n a capture (a %n that
// comes again must match the same text).
Pattern compile(const char* source) {
    const QString text = QString::fromUtf8(source);
    Pattern p{source, {}, {}};
    QString expression = QStringLiteral("^");
    QString literal;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            const int n = text[i + 1].digitValue();
            expression += QRegularExpression::escape(literal);
            literal.clear();
            const auto seen = std::find(p.pieces.begin(), p.pieces.end(), n);
            if (seen == p.pieces.end()) {
                p.pieces.push_back(n);
                expression += QStringLiteral("(.*?)");
            } else {
                expression += QStringLiteral("\\%1").arg(seen - p.pieces.begin() + 1);
            }
            ++i;
            continue;
        }
        literal += c;
    }
    expression += QRegularExpression::escape(literal) + QStringLiteral("$");
    p.match = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
    return p;
}

// The most specific patterns first: one with more fixed words wins over a looser one.
const std::vector<Pattern>& patterns() {
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> list;
        for (const char* const* p = kPatterns; *p; ++p) list.push_back(compile(*p));
        auto fixed = [](const Pattern& p) { return qstrlen(p.source) - 2 * p.pieces.size(); };
        std::stable_sort(list.begin(), list.end(), [&](const Pattern& a, const Pattern& b) { return fixed(a) > fixed(b); });
        return list;
    }();
    return all;
}

QString translated(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return QCoreApplication::translate(kGameContext, utf8.constData());
}

// Puts the pieces into a translated pattern; %n are replaced once, left to right, so a piece
// that holds a '%' is never read as another placeholder.
QString fillPattern(const QString& pattern, const Pattern& p, const QRegularExpressionMatch& m) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            const int n = pattern[i + 1].digitValue();
            const auto at = std::find(p.pieces.begin(), p.pieces.end(), n);
            if (at != p.pieces.end()) {
                out += translated(m.captured(static_cast<int>(at - p.pieces.begin()) + 1));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

void installTranslator(QTranslator* translator) {
    QCoreApplication::installTranslator(translator);
    translating = true;
    lastEnglish.clear();
    lastShown.clear();
}

bool keepsEnglish() { return QSettings().value(kLanguageKey).toString() == QStringLiteral("en"); }

void setKeepsEnglish(bool english) {
    QSettings user;
    if (english)
        user.setValue(kLanguageKey, QStringLiteral("en"));
    else
        user.remove(kLanguageKey);
}

void installTranslations() {
    if (keepsEnglish()) return;
    const QLocale locale;   // the system's: LANGUAGE, LC_ALL, LC_MESSAGES, LANG; English has no catalogue
    auto* own = new QTranslator(QCoreApplication::instance());
    bool found = false;
    for (const auto& folder : canopia::translationFolders())
        if ((found = own->load(locale, QStringLiteral("canopia"), QStringLiteral("_"), QString::fromStdString(folder))))
            break;
    if (!found) {
        delete own;
        return;   // no catalogue for this language: the game stays English, help and tips too
    }
    installTranslator(own);
    canopia::setDataLanguage(own->language().section(u'_', 0, 0).toStdString());
    // The standard buttons of the message boxes (Yes, No, OK...).
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

QString gameText(const std::string& text) {
    QString english = QString::fromStdString(text);
    if (!translating || english.isEmpty()) return english;
    if (english == lastEnglish) return lastShown;
    QString shown = translated(english);
    if (shown == english) {
        for (const Pattern& p : patterns()) {
            const QRegularExpressionMatch m = p.match.match(english);
            if (!m.hasMatch()) continue;
            const QString pattern = QCoreApplication::translate(kGameContext, p.source);
            if (pattern == QString::fromUtf8(p.source)) continue;
            shown = fillPattern(pattern, p, m);
            break;
        }
    }
    lastEnglish = english;
    lastShown = shown;
    return shown;
}

} // namespace ui
