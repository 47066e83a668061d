// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Strain pictures. The hub keeps those it has read (WindowHub::strainPicture), so that no
// pixmap outlives the application.

#include <QLabel>
#include <QPixmap>
#include <string>

namespace ui {

// Reads the picture of `strain`; a null pixmap when there is none (a missing or unreadable
// file, a name that is not a plain strain name).
QPixmap loadStrainPicture(const std::string& strain);
// Where the picture of `strain` was looked for, said to the player when it is not there.
QString missingPictureText(const std::string& strain);

} // namespace ui

// A picture box that scales its picture to its own size, keeping the proportions.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    // What the label says while it has no picture to show (empty: nothing).
    void setMissingText(const QString& text);
    const QPixmap& picture() const { return picture_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rescale();
    QPixmap picture_;
    QString missing_;
};
