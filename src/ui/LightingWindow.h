#pragma once
// "Dialog8", "Plant Lighting": the owned lamps and the command that gives one to the plants
// ticked on the main window.

#include <array>

#include "state/GameState.h"
#include "ui/GameDialog.h"

class QLabel;
class QRadioButton;

class LightingWindow : public GameDialog {
    Q_OBJECT
public:
    LightingWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;

private:
    struct Row {
        QLabel* type = nullptr;
        QRadioButton* select = nullptr;
    };
    std::array<Row, canopia::kLampRows> rows_{};
};
