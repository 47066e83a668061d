#include "ui/WindowParts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace ui {

QPushButton* namedButton(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // Enter presses only the button a window names as its default.
    b->setAutoDefault(false);
    return b;
}

QLabel* columnHeading(const QString& text) {
    auto* l = new QLabel(text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void ValueBox::setFloorWidth(int width) {
    floor_ = width;
    updateGeometry();
}

QSize ValueBox::sizeHint() const {
    QSize s = QLabel::sizeHint();
    s.setWidth(std::max(s.width(), floor_));
    return s;
}

QSize ValueBox::minimumSizeHint() const {
    QSize s = QLabel::minimumSizeHint();
    s.setWidth(std::max(s.width(), floor_));
    return s;
}

ValueBox* valueBox(const QString& name, int floorWidth) {
    auto* l = new ValueBox;
    l->setObjectName(name);
    // A styled panel is drawn on all four sides by every style; a sunken plain panel loses its
    // light edges on a light page. Filled with the window's colour, it never looks like a box to
    // type into, not even on a tab page, whose background is the colour of one.
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    l->setBackgroundRole(QPalette::Window);
    l->setAutoFillBackground(true);
    l->setTextFormat(Qt::PlainText);
    l->setFloorWidth(floorWidth);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

void lookReadOnly(QAbstractScrollArea* area) {
    area->viewport()->setBackgroundRole(QPalette::Window);
}

void showOption(QAbstractButton* option, bool checked, bool enabled) {
    const QSignalBlocker block(option);
    if (option->isChecked() != checked) option->setChecked(checked);
    option->setEnabled(enabled);
}

QDialogButtonBox* buttonBox(std::initializer_list<RoledButton> buttons, QPushButton* defaultButton) {
    auto* box = new QDialogButtonBox(Qt::Horizontal);
    box->setObjectName(QStringLiteral("buttons"));
    for (const RoledButton& b : buttons) {
        b.button->setAutoDefault(false);
        box->addButton(b.button, b.role);
    }
    // Not auto-default either: a default button that loses the focus would otherwise hand the
    // role to whichever button took it.
    if (defaultButton) defaultButton->setDefault(true);
    return box;
}

} // namespace ui
