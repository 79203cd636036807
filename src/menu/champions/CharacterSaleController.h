#pragma once

#include "menu/champions/ChampionRules.h"
#include "menu/champions/ChampionShowcase.h"
#include "menu/shell/Purchase.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PanelManager.h"
#include "ui/rewards/ButtonController.h"

#include <QVariantList>

class StatusBar;
class UIController;

/// One champion of the collection on its stage: name, rank, side, story, level and cards, five stat bars, and one
/// price button that buys, upgrades or activates it. Below the active champion lies its package: the theme and
/// reaction cards that the themes and reactions screens show.
class CharacterSaleController : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(ChampionShowcase* stage READ Stage CONSTANT)
    Q_PROPERTY(ButtonController* button READ Button CONSTANT)
    Q_PROPERTY(QString champion READ Champion NOTIFY changed)
    Q_PROPERTY(QString nameFa READ NameFa NOTIFY changed)
    Q_PROPERTY(QString rankName READ RankName NOTIFY changed)
    /// A rank of no known name draws as Normal.
    Q_PROPERTY(Words::ChampionRank rank READ Rank NOTIFY changed)
    Q_PROPERTY(bool citizen READ IsCitizen NOTIFY changed)
    Q_PROPERTY(Markup story READ Story NOTIFY changed)
    Q_PROPERTY(int level READ Level NOTIFY changed)
    /// Bought: it has a level and cards.
    Q_PROPERTY(bool collected READ IsCollected NOTIFY changed)
    Q_PROPERTY(QString cardsText READ CardsText NOTIFY changed)
    Q_PROPERTY(int cards READ Cards NOTIFY changed)
    Q_PROPERTY(int cardsNeeded READ CardsNeeded NOTIFY changed)
    /// What the card bar fills to: the cards, or a first step just after the champion was bought.
    Q_PROPERTY(int cardsBar READ CardsBar NOTIFY changed)
    /// Enough cards for the next level: the marker and the XP label show.
    Q_PROPERTY(bool upgradeReady READ IsUpgradeReady NOTIFY changed)
    Q_PROPERTY(QString rewardXp READ RewardXp NOTIFY changed)
    /// Each {title, icon, value, maximum, text (markup)}.
    Q_PROPERTY(QVariantList bars READ Bars NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    /// The package of cards is up: the active champion's screen.
    Q_PROPERTY(bool packageShown READ IsPackageShown NOTIFY changed)
    Q_PROPERTY(bool packageBusy READ IsPackageBusy NOTIFY changed)
    /// Counts the glow pulses and star bursts, for the view to play each once.
    Q_PROPERTY(int glows READ Glows NOTIFY glowed)
    Q_PROPERTY(int bursts READ Bursts NOTIFY burst)
    /// The counters on the screen, where the player spends.
    Q_PROPERTY(StatusBar* status READ Status CONSTANT)

public:
    static constexpr std::chrono::milliseconds kBarsMove{1000};
    StatusBar* Status() const;

    CharacterSaleController(UIController& hub, Purchase& purchase, ChampionCache& cache);
    ~CharacterSaleController() override;

    /// A card's tap: the stage and then the screen, behind the waiting overlay. False when the catalogue or the
    /// account does not know the champion, which leaves everything as it was.
    bool ShowCharacterView(const QString& champion);
    /// Closes the screen, sweeping the stage back first.
    Q_INVOKABLE void ClosePanel(bool isSilence = false);
    Q_INVOKABLE void OpenThemes();
    Q_INVOKABLE void OpenReactions();
    void OnBackPress() override { ClosePanel(false); }

    /// The theme the champion wears, taken at opening and changed by the themes screen.
    QString activeThemeName;

    const Classes::Champions* CatalogueEntry() const;
    const Classes::ChampionDetails* Owned() const;

    ChampionShowcase* Stage() { return &m_stage; }
    ButtonController* Button() { return &m_button; }
    QString Champion() const { return m_champion; }
    QString NameFa() const;
    QString RankName() const;
    Words::ChampionRank Rank() const;
    bool IsCitizen() const;
    Markup Story() const;
    int Level() const { return m_level; }
    bool IsCollected() const;
    QString CardsText() const;
    int Cards() const;
    int CardsNeeded() const;
    int CardsBar() const { return m_justBought ? 1 : Cards(); }
    bool IsUpgradeReady() const;
    QString RewardXp() const;
    QVariantList Bars() const;
    bool IsBusy() const { return m_locked || m_request.IsPending(); }
    bool IsPackageShown() const { return m_packageShown; }
    bool IsPackageBusy() const { return m_packageBusy; }
    int Glows() const { return m_glows; }
    int Bursts() const { return m_bursts; }

signals:
    void changed();
    void glowed();
    void burst();
    /// An upgrade: the card bar starts again from empty for the new level's cards.
    void refilled();
    /// The package was built again: the reactions screen selects its first reaction.
    void packageBuilt();
    /// The package is built for `champion` in `activeTheme`: its themes' screen follows.
    void packageShowing(const QString& champion, const QString& activeTheme);
    /// The package's buttons, for the screens of themes and reactions.
    void themesAsked();
    void reactionsAsked();

private:
    void OpenPanel();
    void Greet();
    void BtnStatus();
    /// Paid for with `price` in `currency` when more than 0.
    void Request(const QString& method, Words::Currency currency = Words::Currency::Unknown, int price = 0);
    void ActivateChampionResult(const QString& result);
    void BuyChampionResult(const QString& result);
    void OnChampionUpgrade(const QString& result);
    Task<> StateSliderMove();
    Task<> ShowingPackage(bool isRefresh);
    void ReleaseStage();
    void Celebrate(bool withBurst);
    void Voice(const QString& name);
    void Unlock();

    UIController& m_hub;
    Purchase& m_purchase;
    Services& m_services;
    ChampionShowcase m_stage;
    ButtonController m_button;
    PendingRequest m_request;
    QString m_champion;
    int m_level = 0;
    bool m_locked = false;
    bool m_justBought = false;
    bool m_packageShown = false;
    bool m_packageBusy = false;
    int m_glows = 0;
    int m_bursts = 0;
    /// The bars' words while they move: those of the level before, until the bars are there.
    QVariantList m_heldTexts;
    std::shared_ptr<void> m_waiting;
    Scope m_flows;
};
