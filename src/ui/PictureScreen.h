// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "frmSplash2": the picture a lost game leaves on screen, alone, with the grow room hidden.
// A click on it or any key leads back into a fresh grow room. It has no title bar, so it cannot
// be moved, and nothing else on it can be used.

#include <QWidget>

class WindowHub;

class PictureScreen : public QWidget {
    Q_OBJECT
public:
    PictureScreen(WindowHub& hub, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void clicked();

    WindowHub& hub_;
};
