#pragma once

#include <QObject>

#include <memory>
#include <vector>

class Tutorial;
class UIController;

/// The four guided tours of the menu, each registered under its screen's tutorial name and started by that
/// screen through `UIController::StartTutorial`.
class Tutorials : public QObject
{
    Q_OBJECT

public:
    explicit Tutorials(UIController& hub);
    ~Tutorials() override;

private:
    std::vector<std::unique_ptr<Tutorial>> m_tutorials;
};
