#pragma once

#include "core/Markup.h"
#include "core/Scope.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/kit/CardList.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/Social.h"

#include <QSet>

Q_MOC_INCLUDE("menu/statusbar/StatusBar.h")

class ClaimableRewards;
class Message;
class StatusBar;
class UIController;
struct Services;

/// The mailbox: the letters of the account, newest first, and the open one with its rewards. Reading and deleting
/// change the account at once and tell the server; so does collecting, whose answer brings the rewards to show.
class LettersPanel : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    /// Each `{id, title, sender, time: Markup, picture, unread, gift, focus}`.
    Q_PROPERTY(CardList* rows READ Rows CONSTANT)
    /// The counters in the header, where collected rewards fly.
    Q_PROPERTY(StatusBar* status READ Status CONSTANT)
    Q_PROPERTY(Markup count READ Count NOTIFY changed)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY changed)
    /// The open letter: `{title, sender, date, message: Markup, picture}`; empty when none is open.
    Q_PROPERTY(QVariantMap letter READ Letter NOTIFY changed)
    Q_PROPERTY(QList<Classes::OverallRewards> rewards READ Rewards NOTIFY changed)
    /// How many of the open letter's tiles have come in.
    Q_PROPERTY(int shownRewards READ ShownRewards NOTIFY changed)
    Q_PROPERTY(bool collected READ IsCollected NOTIFY changed)
    Q_PROPERTY(bool collecting READ IsCollecting NOTIFY changed)
    Q_PROPERTY(bool canDelete READ CanDelete NOTIFY changed)
    Q_PROPERTY(bool canDeleteRead READ CanDeleteRead NOTIFY changed)
    Q_PROPERTY(bool canReadAll READ CanReadAll NOTIFY changed)

public:
    /// What the count is shown against; the client holds no limit of its own.
    static constexpr int kShownCapacity = 40;
    static constexpr int kLongestLine = 20;
    static constexpr std::chrono::milliseconds kTileStep{150};

    LettersPanel(UIController& hub, ClaimableRewards& claimable);
    ~LettersPanel() override;

    void OpenPanel();
    /// A tap on a row. The open letter again does nothing.
    Q_INVOKABLE void OpenLetter(const QString& id) { Show(id, false); }
    Q_INVOKABLE void CollectReward();
    Q_INVOKABLE void DeleteLetter();
    Q_INVOKABLE void DeleteReadLetters();
    Q_INVOKABLE void ReadAllLetters();

    CardList* Rows() { return &m_rows; }
    StatusBar* Status() const;
    Markup Count() const;
    bool IsEmpty() const { return m_rows.Rows().isEmpty(); }
    QVariantMap Letter() const;
    QList<Classes::OverallRewards> Rewards() const;
    int ShownRewards() const { return m_shownRewards; }
    bool IsCollected() const;
    bool IsCollecting() const { return m_collect.IsPending(); }
    bool CanDelete() const { return Active() != nullptr; }
    bool CanDeleteRead() const { return !IsEmpty(); }
    bool CanReadAll() const { return !IsEmpty() && !m_readAllSpent; }
    const QString& ActiveId() const { return m_active; }

    /// Newest first by the parsed date; letters whose date cannot be read keep their order at the end.
    static QList<Classes::Letters> Sorted(QList<Classes::Letters> letters);
    /// Nothing to collect: no rewards, or taken already.
    /// Without rewards, or with its rewards collected.
    bool IsSettled(const Classes::Letters& letter) const;
    /// A row's line: cut to 20 characters and "..." behind.
    static QString Cut(const QString& text);

signals:
    void changed();

private:
    void Fill();
    void Show(const QString& id, bool silence);
    void Clear();
    void Work(const QStringList& work);
    const Classes::Letters* Active() const;
    QList<Classes::Letters> SortedLetters() const;
    void MarkRead(const QString& id);
    void OnCollected(const Message& message);
    Task<> RevealTiles(int count);
    Task<> Present(QList<Classes::OverallRewards> rewards);

    UIController& m_hub;
    Services& m_services;
    ClaimableRewards& m_claimable;
    CardList m_rows{this};
    QString m_active;
    QString m_collecting;
    /// Letters whose rewards were asked for while the mailbox is open: they stay collected, whatever the answer or a
    /// fresh account says, until it opens again.
    QSet<QString> m_collectedHere;
    int m_shownRewards = 0;
    bool m_readAllSpent = false;
    PendingRequest m_collect;
    Scope m_tiles;
    Scope m_present;
};
