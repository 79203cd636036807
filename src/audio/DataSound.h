/*
 * Offers sound effects to C++ and QML by name. A name goes to the clip library, and the clip it
 * yields goes to the mixer's Effects channel. One-shot effects are not tracked after they start,
 * while the single looping effect is remembered by voice and length so that it can be replaced or
 * stopped later. QML can call the invokable methods but cannot create the object.
 */
#pragma once

#include "audio/Mixer.h"

#include <QtQmlIntegration>

class ClipLibrary;

/// Plays sound effects by name. An unknown name plays nothing.
class DataSound : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the client")

public:
    // The values, not the identifiers, are what ClipLibrary::Effect looks up: first as the last
    // part of a bundle address under "Sounds/Effects/", then among the built-in scores. Case,
    // spaces and underscores therefore have to match exactly. The constants are not properties, so
    // QML passes the plain string instead.
    static inline const QString ChampionUpgrade = QStringLiteral("champion_level_up");
    static inline const QString ButtonClick = QStringLiteral("click_button");
    static inline const QString ButtonClose = QStringLiteral("close_button");
    static inline const QString ButtonSwitch = QStringLiteral("switch_button");
    static inline const QString ButtonShop = QStringLiteral("ui_menu_shop");
    static inline const QString Gift = QStringLiteral("Gift");
    static inline const QString SliderMove = QStringLiteral("champion_upgrade_slider_move");
    static inline const QString MenuItemClick = QStringLiteral("ui_menu_button_beep");
    static inline const QString Spawn = QStringLiteral("Spawn");
    // The identifier and the value differ in more than the space, so the value cannot be derived
    // from the identifier.
    static inline const QString BirdCal = QStringLiteral("Bird Call");
    static inline const QString GoingThroughPortal = QStringLiteral("Going Through Portal");
    static inline const QString Kick = QStringLiteral("Kick");
    static inline const QString Flash = QStringLiteral("Flash");
    static inline const QString ShortBounce = QStringLiteral("Short Bounce");
    static inline const QString BreakLock = QStringLiteral("Break Lock");
    static inline const QString ThrowingSpear = QStringLiteral("Throwing Spear");
    static inline const QString CountDown = QStringLiteral("CountDown");
    static inline const QString PistolShot = QStringLiteral("Pistol Shot");
    static inline const QString NightSound = QStringLiteral("Night Sound");
    static inline const QString DoctorSpell = QStringLiteral("DoctorSpell");
    static inline const QString GuardSpell = QStringLiteral("GuardSpell");
    static inline const QString HostageTakerSpell = QStringLiteral("HostageTakerSpell");
    static inline const QString NatoSpell = QStringLiteral("NatoSpell");
    static inline const QString LecterSpell = QStringLiteral("Lecter Spell");
    static inline const QString ImpactAliens_05 = QStringLiteral("Impact Aliens_05");
    static inline const QString Sweep_02 = QStringLiteral("Sweep_02");
    static inline const QString Sweep_03 = QStringLiteral("Sweep_03");
    static inline const QString DeadSpellPartOne = QStringLiteral("DeadSpellPartOne");
    static inline const QString DeadSpellPartTwo = QStringLiteral("DeadSpellPartTwo");
    // Here the underscore is in the value only.
    static inline const QString SkipChaosOn = QStringLiteral("SkipChaos_On");
    static inline const QString ShowItem = QStringLiteral("Show_Item");
    static inline const QString Beep = QStringLiteral("Beep");
    static inline const QString Punch4 = QStringLiteral("Punch 4");
    static inline const QString Punch5 = QStringLiteral("Punch 5");
    static inline const QString Punch6 = QStringLiteral("Punch 6");
    static inline const QString CollectCoin = QStringLiteral("CollectCoin");
    static inline const QString BurstReward = QStringLiteral("BurstReward");
    static inline const QString AvatarBoxShown = QStringLiteral("AvatarBoxShown");
    static inline const QString SwitchTheme = QStringLiteral("Switch_Theme");
    static inline const QString SelectTheme = QStringLiteral("Select_Theme");
    static inline const QString TreasureLockBreaking = QStringLiteral("Treasure_Lock_Breaking");
    static inline const QString TreasureOpening = QStringLiteral("TreasureOpening");
    static inline const QString TreasureOpened = QStringLiteral("TreasureOpened");
    static inline const QString RewardItemsPopup = QStringLiteral("RewardItemsPopup");
    static inline const QString TextBoomEffect = QStringLiteral("TextBoomEffect");
    static inline const QString UnlockHero = QStringLiteral("UnlockHero");
    static inline const QString ReadyCheckPopup = QStringLiteral("ReadyCheckPopup");
    // This name and the two numbered ones after it are separate effects; nothing here picks among
    // them.
    static inline const QString QueueReadyCheck = QStringLiteral("QueueReadyCheck");
    static inline const QString QueueReadyCheck2 = QStringLiteral("QueueReadyCheck2");
    static inline const QString QueueReadyCheck3 = QStringLiteral("QueueReadyCheck3");
    static inline const QString Typing1 = QStringLiteral("Typing1");
    static inline const QString Typing2 = QStringLiteral("Typing2");
    static inline const QString Typing3 = QStringLiteral("Typing3");
    static inline const QString Test = QStringLiteral("Test");
    static inline const QString RifleSpellPartOne = QStringLiteral("RifleSpellPartOne");
    static inline const QString RifleSpellPartTwo = QStringLiteral("RifleSpellPartTwo");

    // The mixer, library and clock are kept by reference and must outlive this object.
    DataSound(Mixer& mixer, ClipLibrary& clips, Clock& clock, QObject* parent = nullptr);

    /// Plays once; overlapping effects mix.
    Q_INVOKABLE void PlaySound(const QString& soundName);
    /// Replaces the looping effect. `needLowSound` holds it at 0.3 of full volume at most.
    Q_INVOKABLE void PlayLoopSound(const QString& soundName, bool needLowSound);
    /// Lets the looping effect run on for a tenth of its length, then stops it.
    Q_INVOKABLE void DisableLoopClearMode();

private:
    Mixer& m_mixer;
    // Not const, because looking up an effect may add it to the library's cache.
    ClipLibrary& m_clips;
    // Times the delayed stop in DisableLoopClearMode.
    Clock& m_clock;
    // The latest looping voice, or 0 before the first and after an unknown name. It is not reset
    // when the loop stops, which does no harm: the mixer ignores voices it no longer holds and
    // does not hand out a number twice.
    Mixer::Voice m_loop = 0;
    // The length of one pass of the loop, kept for DisableLoopClearMode: 2000 ms gives a delay of
    // 200 ms. It is zero when there is no clip.
    std::chrono::milliseconds m_loopLength{};
    // Holds the delayed stop, whose callback uses `this`. Being declared last, it is destroyed
    // before the other members.
    Scope m_scope;
};
