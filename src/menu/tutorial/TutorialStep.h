#pragma once

#include <QList>
#include <QString>

/// One step of a guided tutorial, as its list in TutorialSteps.cpp writes it.
struct TutorialStep
{
    /// Waited after the tap that left the step before.
    int delayMs = 0;
    /// Our own tags only.
    QString message;
    /// The `objectName` path of what the step points at; "for men,for the others" where the two differ. Empty for
    /// none; a target that is not on screen leaves the step without its spotlight.
    QString target = {};
    /// A query of the tutorial: when it answers false, this step is passed over, and the next one is shown
    /// without asking its own.
    QString condition = {};
    /// In the box beside the spotlight; otherwise the guide says it in the chat bubble.
    bool popup = true;
    /// A popup step moves the spotlight to its target; without, the spotlight shrinks away.
    bool mask = true;
    bool particle = false;
    bool hand = false;
    /// The player taps the target itself, which then does what it does, instead of the box's next button.
    bool tapTarget = false;
    /// How long the guide types; 0 or less for 5 s.
    double typingSeconds = 0;
    /// On the spotlight's size, which fits the target with a margin.
    double maskScale = 1;
    /// How far from the target the hand rests, as a share of the target's distance from the centre.
    double handOffset = 0.1;
};

/// The four tutorials' steps.
namespace TutorialSteps {
QList<TutorialStep> Home();
QList<TutorialStep> Guide();
QList<TutorialStep> RankedRoom();
QList<TutorialStep> Scenarios();
} // namespace TutorialSteps
