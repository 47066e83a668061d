// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's progress: "Form8", "Canopia Objectives" (the ladder of titles and the tasks),
// "Form9", "Strains Grown", and the congratulations screen "frmSplash1" the game opens when the
// top title is reached. None of them changes the game but by closing.

#include <array>

#include "progress/Objectives.h"
#include "ui/GameDialog.h"

class QCheckBox;
class QLabel;
class QRadioButton;

class ObjectivesWindow : public GameDialog {
    Q_OBJECT
public:
    ObjectivesWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;

private:
    std::array<QRadioButton*, canopia::kTitles> titles_{};
    std::array<QCheckBox*, canopia::kTasks> tasks_{};
};

class StrainsWindow : public GameDialog {
    Q_OBJECT
public:
    StrainsWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;

private:
    std::array<QLabel*, canopia::kStrainLabels> labels_{};
};

class CongratulationsScreen : public GameDialog {
    Q_OBJECT
public:
    CongratulationsScreen(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override {}
    // There is no close box, and keys do nothing: only a click closes the screen.
    void closedByPlayer() override {}
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
