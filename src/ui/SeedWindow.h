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

private:
    struct Row {
        QLabel* strain;
        QLabel* quantity;
        QRadioButton* select;
    };
    std::array<Row, canopia::kSeedRows> rows_{};
};
