// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StrainPicture.h"

#include "engine/DataFiles.h"
#include "ui/UiText.h"

namespace ui {

// The pixmap stays null when strainPicturePath gives no path or QPixmap::load cannot read the
// file, so a caller tells a missing picture by isNull alone.
QPixmap loadStrainPicture(const std::string& strain) {
    QPixmap picture;
    if (auto path = canopia::strainPicturePath(strain)) picture.load(QString::fromStdString(*path));
    return picture;
}

// Picks the first of three explanations: the reason findDataFile gave for a known file, then the
// lack of any data folder, then the folders searched joined by " or ". The name shown is the
// picture file's when strainPictureFile knows one, else the strain's own.
QString missingPictureText(const std::string& strain) {
    const auto file = canopia::strainPictureFile(strain);
    const QString name = QString::fromStdString(file ? *file : strain);
    const auto& folders = canopia::dataFolders();
    std::string why;
    // A failed lookup that leaves the reason empty falls through to the folder messages.
    if (file && !canopia::findDataFile(*file, why) && !why.empty())
        return Canopia::tr("No picture: %1 could not be read: %2").arg(name, QString::fromStdString(why));
    if (folders.empty()) return Canopia::tr("No picture: the game's data folder was not found (%1).").arg(name);
    QStringList where;
    for (const auto& f : folders) where << QString::fromStdString(f);
    return Canopia::tr("No picture: %1 was not found in %2.").arg(name, where.join(Canopia::tr(" or ")));
}

} // namespace ui

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setMinimumSize(80, 80);
    // Ignored lets the layout shrink the label below its pixmap, so the picture follows the box
    // instead of holding it open.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void PictureLabel::setMissingText(const QString& text) {
    if (text == missing_) return;
    missing_ = text;
    rescale();
}

void PictureLabel::setPicture(const QPixmap& picture) {
    // Setting a pixmap that shares the current one's cache key again skips the rescale.
    if (picture.cacheKey() == picture_.cacheKey()) return;
    picture_ = picture;
    rescale();
}

void PictureLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    rescale();
}

void PictureLabel::rescale() {
    if (picture_.isNull()) {
        // setText also clears a pixmap shown before; the test only skips writing the same text
        // twice.
        if (!pixmap().isNull() || text() != missing_) setText(missing_);
        return;
    }
    QSize room = contentsRect().size();
    // A label not yet laid out has no room, and scaling to an empty size gives a null pixmap, so
    // the last picture stays until resizeEvent calls again.
    if (room.isEmpty()) return;
    setPixmap(picture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
