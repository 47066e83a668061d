#pragma once
// "Dialog10", "Harvesting": the plants that can be cut with their yields, the six stash rows
// with their sale marks, and the cash in the "Money" box.

#include <array>

#include "state/GameState.h"
#include "ui/GameDialog.h"

class QCheckBox;
class QLabel;
class QRadioButton;

class HarvestWindow : public GameDialog {
    Q_OBJECT
public:
    HarvestWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;

private:
    QWidget* buildPlantFrame();
    QWidget* buildStashFrame();

    struct Plant {
        QRadioButton* option = nullptr;
        QLabel* ounces = nullptr;
    };
    struct Row {
        QLabel* strain = nullptr;
        QLabel* oz = nullptr;
        QLabel* value = nullptr;
        QCheckBox* mark = nullptr;
    };
    std::array<Plant, canopia::kSlots> plants_{};
    std::array<Row, canopia::kStashRows> rows_{};
    QLabel* money_ = nullptr;
};
