#include "ui/StrainPicture.h"

#include "engine/DataFiles.h"

namespace ui {

QPixmap loadStrainPicture(const std::string& strain) {
    QPixmap picture;
    if (auto path = canopia::strainPicturePath(strain)) picture.load(QString::fromStdString(*path));
    return picture;
}

} // namespace ui

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setMinimumSize(80, 80);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void PictureLabel::setPicture(const QPixmap& picture) {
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
        clear();
        return;
    }
    QSize room = contentsRect().size();
    if (room.isEmpty()) return;
    setPixmap(picture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
