#pragma once

#include "wire/Record.h"

#include <QUrl>

class Assets;

namespace Classes {

struct TipList
{
    WIRE_RECORD(TipList)
    WIRE_FIELD(QString, TipImage)
    WIRE_FIELD(QString, TipDetails)
};

/// A bundle's tip file.
struct ScenarioTips
{
    WIRE_RECORD(ScenarioTips)
    WIRE_FIELD(QString, TipName)
    WIRE_FIELD(QList<Classes::TipList>, TipLists)
};

} // namespace Classes

/// A line of advice for the loading cover. A bundle's tip may have a picture; a built-in one has an icon.
struct Tip
{
    QString details;
    QString icon;
    QUrl image;
};

/// The tips of a scenario, or of "Common": a bundle's if it has readable ones, else the built-in ones.
QList<Tip> LoadTips(const Assets& assets, const QString& name);
