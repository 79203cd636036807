#pragma once

#include "core/Markup.h"
#include "core/Scope.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/rewards/ButtonController.h"
#include "wire/Words.h"
#include "wire/records/Account.h"
#include "wire/records/Catalogues.h"
#include "wire/records/Reply.h"

#include <QVariantList>

#include <functional>

class Purchase;
struct PurchaseOrder;
class UIController;
struct Services;

/// The avatar frames or the chat frames of the catalogue, one of them previewed on the player, with what it costs
/// for how long, how long an owned one lasts, and the one button that buys, wears or says why not.
class FrameCollection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the customisation panel")
    Q_PROPERTY(bool chat READ IsChat CONSTANT)
    /// Each {name, showName, owned, active}, in the catalogue's order.
    Q_PROPERTY(QVariantList items READ Items NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(QString preview READ PreviewName NOTIFY changed)
    /// The info area is shown; while not, its indicator turns.
    Q_PROPERTY(bool infoShown READ IsInfoShown NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    /// Time left, "دائمی" or the event's note; hidden while the durations are on offer.
    Q_PROPERTY(Markup timeText READ TimeText NOTIFY changed)
    Q_PROPERTY(bool timeShown READ IsTimeShown NOTIFY changed)
    /// "7 روز" and so on, with the one chosen.
    Q_PROPERTY(QStringList durations READ Durations NOTIFY changed)
    Q_PROPERTY(int duration READ Duration NOTIFY changed)
    Q_PROPERTY(bool durationsShown READ AreDurationsShown NOTIFY changed)
    Q_PROPERTY(ButtonController* button READ Button CONSTANT)
    /// The player as the preview shows him: picture, avatar frame and name.
    Q_PROPERTY(QString picture READ Picture NOTIFY changed)
    Q_PROPERTY(QString avatarFrame READ AvatarFrame NOTIFY changed)
    Q_PROPERTY(QString userName READ UserName NOTIFY changed)

public:
    enum class Kind { Avatar, Chat };
    /// An owned frame this close to its end is taken off on the client.
    static constexpr std::chrono::seconds kExpiryLead{10};
    /// How long the old preview takes to go, and the new one to come in.
    static constexpr std::chrono::milliseconds kPreviewExit{500};
    static constexpr std::chrono::milliseconds kPreviewEntry{300};

    FrameCollection(UIController& hub, Purchase& purchase, Kind kind, std::function<void()> closeHost,
                    QObject* parent = nullptr);
    ~FrameCollection() override;

    /// The tab has been shown: the list and the preview are built anew. `ready` follows.
    void Show();
    void Hide();
    Q_INVOKABLE void Select(const QString& name);
    Q_INVOKABLE void PickDuration(int index);
    /// Buys the chosen duration of a sale frame, or wears a free or owned one.
    void BuyButton();

    bool IsChat() const { return m_kind == Kind::Chat; }
    QVariantList Items() const;
    bool IsLoading() const { return m_loading; }
    QString PreviewName() const { return m_preview; }
    bool IsInfoShown() const { return m_infoShown; }
    QString Title() const { return m_title; }
    Markup TimeText() const { return m_timeText; }
    bool IsTimeShown() const { return m_timeShown; }
    QStringList Durations() const { return m_durationTexts; }
    int Duration() const { return m_duration; }
    bool AreDurationsShown() const { return m_durationsShown; }
    ButtonController* Button() { return &m_button; }
    QString Picture() const;
    QString AvatarFrame() const;
    QString UserName() const;

signals:
    void changed();
    /// The list is built, after a Show().
    void ready();
    /// The preview shown goes: the avatar shrinks to half, the bubble fades (kPreviewExit).
    void previewLeaving();
    /// The preview of `preview` comes up from below (kPreviewEntry), and sparkles once it has arrived.
    void previewEntering();

private:
    Task<> Load();
    /// Builds the preview of `name` anew; the one shown goes first unless it stays where it is rebuilt.
    Task<> ChangePreview(QString name, bool replacing = true);
    const QList<Classes::Frames>& Catalogue() const;
    const Classes::Frames* Find(const QString& name) const;
    const Classes::BubbleTheme* Owned(const QString& name) const;
    QString Active() const;
    void SetupFrameInfo(const Classes::Frames& frame);
    void OwnedButton(const Classes::Frames& frame);
    /// A price entry, "400,Coin".
    struct PriceEntry
    {
        int amount = 0;
        Words::Currency currency = Words::Currency::Unknown;
    };
    static PriceEntry PriceOf(const QString& entry);
    void Price(const QString& entry);
    Task<> Pay(PurchaseOrder order);
    void OfferDurations();
    Task<> Countdown(QDateTime end);
    void ExpireOnClient();
    void CallBackBuyFrame(const Classes::Frames& frame, const Classes::CallBackResult& result);

    Purchase& m_purchase;
    Services& m_services;
    const Kind m_kind;
    const std::function<void()> m_closeHost;
    ButtonController m_button;
    PendingRequest m_request;
    Scope m_flows;
    Scope m_countdown;
    bool m_loading = false;
    bool m_changing = false;
    bool m_infoShown = false;
    QString m_preview;
    /// The frame of the info area, and of the request.
    QString m_selected;
    QString m_title;
    Markup m_timeText;
    bool m_timeShown = false;
    QStringList m_times;
    QStringList m_prices;
    QStringList m_durationTexts;
    int m_duration = 0;
    bool m_durationsShown = false;
};
