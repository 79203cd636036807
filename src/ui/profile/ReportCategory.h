#pragma once

#include "core/Clock.h"
#include "core/Task.h"

#include <QList>
#include <QtQmlIntegration>

#include <functional>

/// Something that a player can be reported for.
struct ReportCategory
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)
    Q_PROPERTY(QString iconName MEMBER iconName CONSTANT)

public:
    /// The report also names a role.
    static inline const QString kRevealRole = QStringLiteral("RevealRole");
    /// The report also carries a description.
    static inline const QString kOthers = QStringLiteral("Others");
    /// The description's length: at most, and at least for "Others".
    static constexpr int kDetailsLimit = 200;
    static constexpr int kShortestDetails = 5;

    /// In the order in which a form lists them.
    static const QList<ReportCategory>& All();

    /// What is sent.
    QString key;
    QString title;
    QString hint;
    QString iconName;
};

/// The lower part of a report form changes case: the shown one fades out, leaving `Case::Nothing`, then `next`
/// fades in. The form takes no choice until the flow has ended.
template <class Case>
Task<> ExchangeCase(Clock& clock, Case next, std::function<void(Case)> show)
{
    constexpr auto kFade = std::chrono::milliseconds(500);
    show(Case::Nothing);
    co_await clock.Wait(kFade);
    show(next);
    co_await clock.Wait(kFade);
}
