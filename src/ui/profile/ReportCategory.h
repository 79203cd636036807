#pragma once

#include <QList>
#include <QtQmlIntegration>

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

    /// In the order in which a form lists them.
    static const QList<ReportCategory>& All();

    /// What is sent.
    QString key;
    QString title;
    QString hint;
    QString iconName;
};
