#pragma once
// "Dialog3", "Pot Size": compost bags, pot sizes and mix additives for potting and transplanting
// the plants ticked on the main window.

#include <array>

#include "state/GameState.h"
#include "ui/GameDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class PotWindow : public GameDialog {
    Q_OBJECT
public:
    PotWindow(WindowHub& hub, QWidget* parent);

protected:
    void refreshView() override;
    void closedByPlayer() override;   // Escape (and a close box) is Cancel

private:
    QWidget* buildCompostFrame();
    QWidget* buildSizeFrame();
    QWidget* buildMixFrame();

    struct Bag {
        QLabel* type = nullptr;
        QRadioButton* select = nullptr;
        QLabel* contents = nullptr;
        QPushButton* discard = nullptr;
    };
    struct Size {
        QRadioButton* select = nullptr;
        QLabel* count = nullptr;
    };
    std::array<Bag, canopia::kCompostBags> bags_{};
    std::array<Size, canopia::kPotSizes> sizes_{};
    QCheckBox* vermiculite_ = nullptr;
    QCheckBox* perlite_ = nullptr;
};
