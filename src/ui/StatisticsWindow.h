// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Form4": the hidden per-plant counters and grow-room flags that the admin cheat shows. Every
// box can be edited; a value goes through the field's own check before the game takes it.

#include <QHash>
#include <QString>

#include "ui/GameDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class StatisticsWindow : public GameDialog {
    Q_OBJECT
public:
    StatisticsWindow(WindowHub& hub, QWidget* parent);

    // The box of a field by its key ("risk", "slots.2.health"); nullptr when Form4 has none.
    QLineEdit* box(const QString& key) const { return boxes_.value(key); }

protected:
    void refreshView() override;

private:
    void edited(const QString& key, const QString& text);

    QHash<QString, QLineEdit*> boxes_;
    QHash<QString, QCheckBox*> flags_;
    QLabel* status_ = nullptr;
};
