#pragma once

#include <QMainWindow>

// The application's one window: the simulation controls on the left, the orbit plot on the right.
class MainWndo : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWndo(QWidget* parent = nullptr);
};
