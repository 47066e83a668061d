#pragma once
// "form3", "Seeds": the seed stock and the "Germinate" command.

#include <array>

#include "state/GameState.h"
#include "ui/GameDialog.h"

class QLabel;
class QRadioButton;

class SeedWindow : public GameDialog {
    Q_OBJECT
public:
    SeedWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;   // Escape (and a close box) is Close

private:
    struct Row {
        QLabel* strain = nullptr;
        QLabel* quantity = nullptr;
        QRadioButton* select = nullptr;
    };
    std::array<Row, canopia::kSeedRows> rows_{};
};
