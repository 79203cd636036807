#pragma once

#include <QHash>
#include <QObject>
#include <QUrl>

#include <memory>

class UIController;

/// The champion models that screens show, shared while anyone holds them. A model is let go when its last holder
/// lets go; the home screen's champion is held for as long as it stands there.
class ChampionCache : public QObject
{
    Q_OBJECT

public:
    struct Model
    {
        QString champion;
        QString theme;
        /// "<champion>/<theme>".
        QString address;
        /// A bundle's glTF; empty for the built-in figure.
        QUrl file;
    };
    using Handle = std::shared_ptr<const Model>;

    explicit ChampionCache(UIController& hub);

    /// The model, made on the first call; null for names that make no address.
    Handle Acquire(const QString& champion, const QString& theme);
    bool IsHeld(const QString& address) const;

private:
    void HoldHomeChampion();

    UIController& m_hub;
    QHash<QString, std::weak_ptr<const Model>> m_models;
    Handle m_home;
};
