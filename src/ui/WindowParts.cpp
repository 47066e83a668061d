// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowParts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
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

QLabel* statusNotice(QMainWindow& window, const QString& name, const QString& text) {
    auto* notice = new QLabel(text);
    notice->setObjectName(name);
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);
    window.statusBar()->addPermanentWidget(notice, 1);
    return notice;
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

QString plainCaption(QString text) {
    // "&&" stands for an ampersand shown; a single '&' marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text.trimmed();
}

namespace {

// Marks a name this file chose, so that it may follow its caption; a name set by hand is left.
const char* const kFoundName = "canopiaFoundName";

// A caption a player reads as a label: plain text, not a value box that shows the game.
QString captionOf(QLayoutItem* item) {
    if (!item || !item->widget()) return {};
    auto* label = qobject_cast<QLabel*>(item->widget());
    if (!label || dynamic_cast<ValueBox*>(label)) return {};
    return plainCaption(label->text());
}

bool findInLayout(QLayout* layout, QWidget* w, QString* caption) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->layout() && findInLayout(item->layout(), w, caption)) return true;
        if (item->widget() != w) continue;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            // A table: the caption at the head of the row and the one at the head of the column.
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            const QString across = column > 0 ? captionOf(grid->itemAtPosition(row, 0)) : QString();
            const QString down = row > 0 ? captionOf(grid->itemAtPosition(0, column)) : QString();
            *caption = across.isEmpty() || down.isEmpty() ? across + down : across + QStringLiteral(", ") + down;
        } else if (qobject_cast<QBoxLayout*>(layout) && i > 0) {
            *caption = captionOf(layout->itemAt(i - 1));
        }
        return true;
    }
    return false;
}

bool reachable(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0 && !w->focusProxy(); }

QString foundName(QWidget* w, const QList<QLabel*>& labels) {
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) return plainCaption(b->text());
    for (QLabel* l : labels)
        if (l->buddy() == w) return plainCaption(l->text());
    QString caption;
    for (QWidget* p = w->parentWidget(); p && caption.isEmpty(); p = p->parentWidget()) {
        if (p->layout() && findInLayout(p->layout(), w, &caption)) break;
    }
    if (!caption.isEmpty()) return caption;
    // Alone in its group, a control is named by the group's title.
    if (auto* group = qobject_cast<QGroupBox*>(w->parentWidget())) {
        int controls = 0;
        for (QWidget* c : group->findChildren<QWidget*>())
            if (reachable(c) && c->parentWidget() == group) ++controls;
        if (controls == 1) return plainCaption(group->title());
    }
    if (!w->toolTip().isEmpty()) return plainCaption(w->toolTip());
    return {};
}

} // namespace

void nameControls(QWidget* root) {
    const QList<QLabel*> labels = root->findChildren<QLabel*>();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!reachable(w) || w->window() != root->window()) continue;
        const bool found = w->property(kFoundName).toBool();
        if (!w->accessibleName().isEmpty() && !found) continue;
        const QString name = foundName(w, labels);
        if (name.isEmpty() || name == w->accessibleName()) continue;
        w->setAccessibleName(name);
        w->setProperty(kFoundName, true);
    }
}

} // namespace ui
