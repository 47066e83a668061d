#pragma once
// "Dialog": the game settings a new game starts with.

#include "ui/GameDialog.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

class SettingsWindow : public GameDialog {
    Q_OBJECT
public:
    SettingsWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void reject() override;   // Escape is Cancel

private:
    QLineEdit* budget_;
    QLineEdit* personal_;
    QButtonGroup* levels_;
    QPushButton* ok_;
};
