#pragma once
// One plant tab of the main window: everything the game shows about plant slot n. A tab builds
// its controls the first time it is shown, so start-up pays only for the tab in front.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class PictureLabel;
class WindowHub;

class PlantTabView : public QWidget {
    Q_OBJECT
public:
    PlantTabView(WindowHub& hub, int slot, QWidget* parent = nullptr);
    void refreshView();
    void ensureBuilt();
    bool isBuilt() const { return days_ != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();

    WindowHub& hub_;
    int n_;
    QLabel* days_ = nullptr;
    QLabel* strain_;
    QLabel* status_;
    QLineEdit* cycle_;
    QLabel* light_;
    QLabel* watered_;
    QLabel* nutrients_;
    QLabel* height_;
    QLabel* potsize_;
    QLabel* ph_;
    QCheckBox* select_;
    PictureLabel* picture_;
    QProgressBar* health_;
    QLabel* percent_;
    QLabel* ounces_;
};
