// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One plant tab of the main window: everything the game shows about plant slot n. A tab builds
// its controls the first time it is shown, so start-up pays only for the tab in front.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class NeedMarks;
class PictureLabel;
class WindowHub;

class PlantTabView : public QWidget {
    Q_OBJECT
public:
    PlantTabView(WindowHub& hub, int slot, QWidget* parent = nullptr);
    void refreshView();
    void ensureBuilt();
    bool isBuilt() const { return days_ != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();

    WindowHub& hub_;
    int n_;
    QLabel* days_ = nullptr;
    QLabel* strain_ = nullptr;
    QLabel* status_ = nullptr;
    QLineEdit* cycle_ = nullptr;
    QLabel* light_ = nullptr;
    QLabel* watered_ = nullptr;
    QLabel* nutrients_ = nullptr;
    QLabel* height_ = nullptr;
    QLabel* potsize_ = nullptr;
    QLabel* ph_ = nullptr;
    QCheckBox* select_ = nullptr;
    PictureLabel* picture_ = nullptr;
    QProgressBar* health_ = nullptr;
    QLabel* percent_ = nullptr;
    QLabel* ounces_ = nullptr;
    NeedMarks* marks_ = nullptr;
};
