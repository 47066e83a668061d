#pragma once
// Strain pictures, read from disk once per strain and kept for the rest of the run.

#include <QLabel>
#include <QPixmap>
#include <string>

namespace ui {

// The picture of `strain`; a null pixmap when there is none (a missing or unreadable file, a
// name that is not a plain strain name). Each strain is looked up on disk at most once.
QPixmap strainPicture(const std::string& strain);

} // namespace ui

// A picture box that scales its picture to its own size, keeping the proportions.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rescale();
    QPixmap picture_;
};
