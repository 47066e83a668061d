#include "ui/WindowParts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace ui {

Qt::WindowFlags fixedWindowFlags(bool closeBox) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    return flags;
}

QPushButton* namedButton(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // Enter presses the button that has the focus, as on every desktop; with none focused, the
    // window's default button.
    b->setAutoDefault(true);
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

void lookReadOnly(QAbstractButton* button) {
    QPalette p = button->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, p.color(g, QPalette::Window));
        p.setColor(g, QPalette::Button, p.color(g, QPalette::Window));
    }
    button->setPalette(p);
}

void showOption(QAbstractButton* option, bool checked, bool enabled) {
    showOption(option, checked);
    option->setEnabled(enabled);
}

void showOption(QAbstractButton* option, bool checked) {
    const QSignalBlocker block(option);
    if (option->isChecked() != checked) option->setChecked(checked);
}

void keepsWindowOpen(QPushButton* button) { button->setFocusPolicy(Qt::TabFocus); }

QDialogButtonBox* buttonBox(std::initializer_list<RoledButton> buttons, QPushButton* defaultButton) {
    auto* box = new QDialogButtonBox(Qt::Horizontal);
    box->setObjectName(QStringLiteral("buttons"));
    for (const RoledButton& b : buttons) {
        // In a window without a default button, the first button to take the focus would stay
        // the window's default for good; there the window presses a focused button itself.
        b.button->setAutoDefault(defaultButton != nullptr);
        if (b.role == QDialogButtonBox::ActionRole || b.role == QDialogButtonBox::ResetRole) keepsWindowOpen(b.button);
        box->addButton(b.button, b.role);
    }
    // The window's own default: Enter presses it whenever no button has the focus, and it
    // takes the role back when the focus leaves another button.
    if (defaultButton) defaultButton->setDefault(true);
    return box;
}

} // namespace ui
