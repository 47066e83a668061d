// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "frmSplash", the about box: no title bar, cannot be moved, green ground. A click or any key
// closes it and brings the grow room back to the front.

#include <QWidget>

class WindowHub;

class AboutBox : public QWidget {
    Q_OBJECT
public:
    AboutBox(WindowHub& hub, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void dismiss();

    WindowHub& hub_;
};
