#include "ui/WindowParts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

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

QLabel* valueBox(const QString& name) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setTextFormat(Qt::PlainText);
    l->setMinimumWidth(40);
    return l;
}

void showOption(QAbstractButton* option, bool checked, bool enabled) {
    const QSignalBlocker block(option);
    if (option->isChecked() != checked) option->setChecked(checked);
    option->setEnabled(enabled);
}

} // namespace ui
