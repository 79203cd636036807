#pragma once

#include "core/Markup.h"
#include "menu/cosmetics/FrameCollection.h"
#include "ui/kit/TabState.h"
#include "ui/layers/PanelManager.h"

class Purchase;
class UIController;
struct Services;

/// The customisation panel: the stickers that the chat offers, the avatar frames, the chat frames and the heroes.
/// On the sticker tab a collected sticker is swapped into a place of the active set; the new set goes to the
/// server, and into the account, when the panel closes.
class GuidePanel : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(TabState* tabs READ Tabs CONSTANT)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    /// The set as it is being edited, in its order.
    Q_PROPERTY(QStringList activeStickers READ ActiveStickers NOTIFY changed)
    /// Collected and not in the set.
    Q_PROPERTY(QStringList collectedStickers READ CollectedStickers NOTIFY changed)
    Q_PROPERTY(QStringList missingStickers READ MissingStickers NOTIFY changed)
    /// The collected ones, then the missing ones: the grid below the set.
    Q_PROPERTY(QStringList shelf READ Shelf NOTIFY changed)
    Q_PROPERTY(Markup collectedTitle READ CollectedTitle NOTIFY changed)
    /// The collected sticker being placed; empty while none is.
    Q_PROPERTY(QString placing READ Placing NOTIFY changed)
    Q_PROPERTY(FrameCollection* avatarFrames READ AvatarFrames CONSTANT)
    Q_PROPERTY(FrameCollection* chatFrames READ ChatFrames CONSTANT)
    Q_PROPERTY(bool championsAvailable READ AreChampionsAvailable CONSTANT)

public:
    enum Tab { Stickers, AvatarFrameTab, ChatFrameTab, Heroes };
    Q_ENUM(Tab)
    /// The sticker being placed flies to the place tapped, and takes it when it lands.
    static constexpr std::chrono::milliseconds kFlight{700};

    GuidePanel(UIController& hub, Purchase& purchase);
    ~GuidePanel() override;

    void OpenPanel();
    /// Closes, sending the set when it has changed.
    void ClosePanel(bool isSilence);
    void OnBackPress() override { ClosePanel(false); }
    void AutoClose() override { ClosePanel(true); }

    /// A tap on a sticker of any of the three grids.
    Q_INVOKABLE void TapSticker(const QString& name);
    /// Ends a placement.
    Q_INVOKABLE void DisableAnim();
    Q_INVOKABLE void OpenChampions();

    TabState* Tabs() { return &m_tabs; }
    bool IsLoading() const { return m_loading; }
    QStringList ActiveStickers() const;
    QStringList CollectedStickers() const;
    QStringList MissingStickers() const;
    QStringList Shelf() const { return CollectedStickers() + MissingStickers(); }
    Q_INVOKABLE bool IsMissing(const QString& name) const { return MissingStickers().contains(name); }
    Markup CollectedTitle() const;
    QString Placing() const { return m_placing; }
    FrameCollection* AvatarFrames() { return &m_avatarFrames; }
    FrameCollection* ChatFrames() { return &m_chatFrames; }
    bool AreChampionsAvailable() const;

signals:
    void changed();
    /// The sticker being placed leaves for this place of the set.
    void flying(int place);

private:
    Task<> LoadSprites();
    Task<> Land(QString target);
    void EndPlacement();
    QStringList Catalogue() const;
    void ShowTab(int tab, int previous);

    UIController& m_hub;
    Services& m_services;
    TabState m_tabs{4, this};
    FrameCollection m_avatarFrames;
    FrameCollection m_chatFrames;
    QStringList m_active;
    QString m_placing;
    bool m_loading = false;
    /// A frame tab is building its list: the tabs wait for it.
    bool m_tabLoading = false;
    int m_shownTab = Stickers;
    bool m_flying = false;
    Scope m_flight;
};
