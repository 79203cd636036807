#pragma once

#include "core/Markup.h"
#include "menu/champions/ChampionShowcase.h"
#include "ui/layers/PanelManager.h"
#include "wire/records/Champions.h"

#include <QVariantList>

class UIController;
struct Services;

/// Champions newly won, one after another: the caption, the champion walking out, its side, rank and greatest
/// level typed in, and five bars of what it brings. The back button leads to the next, or closes and runs the
/// caller's action.
class PanelChampionUnlock : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(ChampionShowcase* stage READ Stage CONSTANT)
    Q_PROPERTY(QString champion READ Champion NOTIFY changed)
    Q_PROPERTY(QString theme READ Theme NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(bool mafia READ IsMafia NOTIFY changed)
    Q_PROPERTY(QString sideText READ SideText NOTIFY changed)
    Q_PROPERTY(QString rankText READ RankText NOTIFY changed)
    Q_PROPERTY(Markup maxLevelText READ MaxLevelText NOTIFY changed)
    /// Each {maximum, text}: themes, reactions, challenges, treasure speed and energy recovery.
    Q_PROPERTY(QVariantList bars READ Bars NOTIFY changed)
    /// How far the presentation has come: see Step.
    Q_PROPERTY(int step READ CurrentStep NOTIFY changed)
    Q_PROPERTY(bool backUsable READ IsBackUsable NOTIFY changed)
    Q_PROPERTY(QString backText READ BackText NOTIFY changed)

public:
    /// Each reached at its moment after the champion's start; the bars fill one by one after Filling.
    enum Step { Hidden, Caption, Side, Naming, Named, SideLine, Rank, MaxLevel, Filling, Back = Filling + 5 };
    Q_ENUM(Step)
    static inline const QString kTheme = QStringLiteral("Scifi");
    /// How long a bar takes to fill, and its counter to count up.
    static constexpr std::chrono::milliseconds kBarFill{1000};

    PanelChampionUnlock(UIController& hub, ChampionCache& cache);
    ~PanelChampionUnlock() override;

    /// Shows each named champion; `action` runs once the last has been closed.
    void SetupChampions(const QStringList& names, Action action);
    /// One champion in a theme of the caller's choice.
    void SetupCustomChampions(const QString& name, const QString& theme, Action action);

    Q_INVOKABLE void Continue();
    void OnBackPress() override { Continue(); }

    ChampionShowcase* Stage() { return &m_stage; }
    QString Champion() const { return m_record.NameEN; }
    QString Theme() const { return m_theme; }
    QString Name() const { return m_record.NameFA; }
    bool IsMafia() const { return m_record.Side == Words::Side::Mafia; }
    QString SideText() const;
    QString RankText() const;
    Markup MaxLevelText() const;
    QVariantList Bars() const;
    /// A bar's counter at `value`, as it counts up.
    Q_INVOKABLE QString CountText(int bar, int value) const;
    int CurrentStep() const { return m_step; }
    bool IsBackUsable() const { return m_backUsable; }
    QString BackText() const;

signals:
    void changed();

private:
    Task<> Show(QString name, QString theme);
    Task<> Next();
    Task<> Leave();
    void Reach(int step, const QString& sound = {});

    UIController& m_hub;
    Services& m_services;
    QStringList m_names;
    Action m_action;
    Classes::Champions m_record;
    ChampionShowcase m_stage;
    QString m_theme;
    int m_step = Hidden;
    bool m_backUsable = false;
    Scope m_flow;
};
