#pragma once

#include "core/Markup.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/Social.h"

#include <QVariantList>

class UIController;
struct Services;

/// One game of the history as its card shows it.
struct HistoryCard
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString scenario MEMBER scenario CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString side MEMBER side CONSTANT)
    Q_PROPERTY(QString role MEMBER role CONSTANT)
    Q_PROPERTY(QString trophies MEMBER trophies CONSTANT)
    Q_PROPERTY(QString coins MEMBER coins CONSTANT)
    Q_PROPERTY(QString experience MEMBER experience CONSTANT)
    Q_PROPERTY(Markup duration MEMBER duration CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(QUrl champion MEMBER champion CONSTANT)
    Q_PROPERTY(bool won MEMBER won CONSTANT)
    Q_PROPERTY(bool cleanSheet MEMBER cleanSheet CONSTANT)

public:
    /// "History<n>", n the game's place in the account's list.
    QString key;
    QString title;
    QString scenario;
    QString type;
    QString side;
    QString role;
    /// "+15" for a won game's gain, "-10" or "0" otherwise, each isolated left to right; the coins and the
    /// experience alike.
    QString trophies;
    QString coins;
    QString experience;
    /// "مدت زمان بازی : 07:45".
    Markup duration;
    /// The start in the Solar Hijri calendar, "1405/01/14 20:05"; empty when unreadable.
    QString date;
    /// The champion's picture.
    QUrl champion;
    bool won = false;
    bool cleanSheet = false;

    static HistoryCard Of(const Classes::PlayHistory& game, int index);
    bool operator==(const HistoryCard&) const = default;
};
Q_DECLARE_METATYPE(HistoryCard)

/// The player's last games, newest first. Opening marks them all as seen, which clears the menu's badge.
class PanelPlayHistory : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    /// HistoryCards.
    Q_PROPERTY(QVariantList cards READ Cards NOTIFY changed)

public:
    /// Where the games seen are kept, as one "start|end" pair for each.
    static inline const QString kSeenKey = QStringLiteral("StoredPlayHistory");

    explicit PanelPlayHistory(UIController& hub);
    ~PanelPlayHistory() override;

    void OpenPanel();

    bool IsLoading() const { return m_loading; }
    QVariantList Cards() const { return m_cards; }

signals:
    void changed();

private:
    Task<> LoadHistories();

    UIController& m_hub;
    Services& m_services;
    bool m_loading = false;
    QVariantList m_cards;
};
