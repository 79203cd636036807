#pragma once

#include <QString>

/// What is printed on a role's or a last move's card.
struct CardText
{
    QString name;
    QString details;

    /// A role that the client does not know is named by its key.
    static CardText Role(const QString& key);
    /// A last move, or a side of the death lottery.
    static CardText LastCard(const QString& key);
};
