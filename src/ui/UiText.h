#pragma once
// Small helpers for showing the game's texts in widgets without disturbing the player.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <string>

namespace ui {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }

// Only a text that differs is written back, so the cursor stays where the player typed.
inline void setTextKeepingCursor(QLineEdit* box, const std::string& text) {
    QString t = qs(text);
    if (box->text() != t) box->setText(t);
}

inline void setLabelText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}
inline void setLabelText(QLabel* label, const std::string& text) { setLabelText(label, qs(text)); }

} // namespace ui
