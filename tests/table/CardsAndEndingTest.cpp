/*
 * Plays the late phases of a game against the client: last cards, the death lottery, the chaos
 * vote and the end screen. A test takes a seat, sends events as the server would, moves the clock
 * by hand and compares board, speech, cards and sent actions with fixed values. Many checks come
 * in pairs around a short clock step, which pins the moment of a change. Events sent without a
 * step between them test what has to wait for what. The card fixtures share one panel, so last
 * cards and both lotteries are read in the same way.
 */
#include "PhaseFixture.h"
#include "audio/Audio.h"
#include "core/Emoji.h"
#include "core/Markup.h"
#include "session/SceneLoader.h"
#include "support/Reward.h"
#include "table/panels/PickerDescription.h"
#include "table/panels/cards/ActiveLastCardPanel.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/panels/chaos/ChaosTargetsPanel.h"
#include "table/panels/chaos/EndTalkingChaosBoard.h"
#include "table/panels/chaos/PanelChaosInfo.h"
#include "table/panels/end/EndGamePanel.h"
#include "voice/VoiceManager.h"

using namespace testing;

namespace {

class CardFixture : public PhaseFixture
{
protected:
    LastCardPanel& Cards() const { return LastCardPanel::Of(Table()); }

    /// Each card on the table as "face:label", with "?" for a back.
    QString Laid() const
    {
        QStringList cards;
        for (const DealtCard* card : Cards().AllCards()) {
            // Hidden cards are left out, so a lone picked card reads as one entry. Of the label
            // only the last word stays: a seat's label ends in its number and gives "?:7", an
            // empty one gives "?:".
            if (card->IsShown())
                cards.append((card->Face().isEmpty() ? u"?"_s : card->Face()) + u':' +
                             card->Label().Text().section(u' ', -1));
        }
        return cards.join(u' ');
    }

    /// The first seat gets the red cross.
    QList<Classes::DeathLottery> Lottery(std::initializer_list<int> seats) const
    {
        QList<Classes::DeathLottery> entries;
        // The list is still empty when the first entry is built, so that one alone gets IsAlive
        // false: {7, 3} gives seat 7 the red cross and seat 3 the green tick.
        for (const int seat : seats)
            entries.append({.PlayerTag = Tag(seat), .IsAlive = !entries.isEmpty()});
        return entries;
    }
};

class LastMoves : public CardFixture
{
protected:
    static Classes::ClassicActiveLastCard Drawn(const QString& name)
    {
        // The unclosed tag in the name is deliberate input: the board has to show it as plain
        // text, exactly as it came.
        return {.CardNameEn = name, .CardNameFa = u"<b>کارت"_s, .CardGemColor = u"red"_s};
    }

    // Card and owner come first, then one JSON text for each further argument, each wrapped on its
    // own. The count depends on the card: Insomnia has none, GreenPath a list of seats,
    // BeautifulMind roles and seats.
    template <typename... Data>
    QStringList Work(const QString& card, int owner, const Data&... data) const
    {
        return {GameRoom(card), GameRoom(Tag(owner)), GameRoom(Json::Write(data))...};
    }

    ActiveLastCardPanel& Active() const { return ActiveLastCardPanel::Of(Table()); }
};

using DeathCards = CardFixture;

class ChaosPhase : public CardFixture
{
protected:
    template <typename Panel>
    Panel& Widget(const char* name) const
    {
        // The name and the panel type have to belong together, since the result is used without a
        // check.
        return *Table().panels.Find<Panel>(QString::fromLatin1(name));
    }
    EndTalkingChaosBoard& Lamps() const { return Widget<EndTalkingChaosBoard>("chaosLamps"); }
    ChaosTargetsPanel& Targets() const { return Widget<ChaosTargetsPanel>("chaosBoard"); }
    PanelChaosInfo& Info() const { return Widget<PanelChaosInfo>("chaosInfo"); }

    // The order given here is the order of the rows on the targets board: with {2, 5, 9}, a pick
    // by seat 5 shows up at index 1.
    Classes::Chaos Among(std::initializer_list<int> seats) const
    {
        Classes::Chaos chaos;
        for (const int seat : seats)
            chaos.PlayerInChaos.append({.Tag = Tag(seat), .Position = seat});
        return chaos;
    }
};

class GameOver : public PhaseFixture
{
protected:
    using Results = QList<Classes::CcGameRewards>;
    using Stage = EndGamePanel::Stage;

    /// From the rewards event to the start of the counters.
    static constexpr auto kUntilCounting = 2s + 6400ms;

    EndGamePanel& EndScreen() const { return *Table().panels.Find<EndGamePanel>(u"endGame"_s); }
    std::pair<int, int> Counters() const { return {EndScreen().Xp()->Value(), EndScreen().Trophy()->Value()}; }

    QList<Classes::GamePlayerDataDto> Everybody() const
    {
        // The list opens with a tag that no seat has, so every reveal built from it also has to
        // get past a player who is not at the table.
        QList<Classes::GamePlayerDataDto> players{{.Tag = u"Gone"_s, .Role = u"Mayor"_s}};
        for (const Classes::GamePlayerData& seated : game.players)
            players.append({.Tag = seated.Tag, .Side = seated.Side, .Role = seated.Role});
        return players;
    }
};

} // namespace

TEST_F(LastMoves, TheSelectorSendsOnePickAndSeesHisCardTurn)
{
    SitAt(5);
    Event("SelectYourLastCard", Tag(5), 4, Turn(20s));
    EXPECT_EQ(BoardText(), u"انتخاب کارت حرکت آخر / توسط شما"_s);
    clock.Advance(2400ms);
    EXPECT_EQ(Spoken(), u"Number/5 LastCard/Select"_s);
    // Too early: at 2.4 s the cards do not take a pick yet, and this one must not be sent or use
    // up the single pick.
    Cards().Pick(0);
    clock.Advance(100ms);
    // With four cards, -1 and 4 are out of range and are ignored. Then 2 counts, and 1 comes after
    // the choice is made.
    for (const int index : {-1, 4, 2, 1})
        Cards().Pick(index);
    EXPECT_THAT(Actions(), ElementsAre(u"PlayerSelectingLastCard(2)"_s));

    Event("PlayerSelectedLastCard", Tag(5), 2, Drawn(u"Lie13"_s));
    // The face is seen before it is named: 5.4 s after the event the card is open and the board
    // still blank, and at 5.5 s title and clip arrive together.
    clock.Advance(5400ms);
    EXPECT_EQ(Laid(), u"Lie13:"_s);
    EXPECT_EQ(Cards().AllCards()[2]->Gem(), u"red"_s);
    EXPECT_EQ(BoardText(), QString());
    clock.Advance(100ms);
    EXPECT_EQ(BoardText(), u"انتخاب کارت <b>کارت / توسط بازیکن شماره 5"_s);
    EXPECT_EQ(Spoken(), u"LastCard/Lie13"_s);
    clock.Advance(3s);
    EXPECT_TRUE(Cards().IsOpen()) << "long enough to be read";
    // This makes 9.5 s since the card was drawn; at 8.5 s it was still on the table.
    clock.Advance(1s);
    EXPECT_FALSE(Cards().IsOpen());
}

TEST_F(LastMoves, TheExitVoteDealsToOnlookersWhoCannotPick)
{
    SitAt(5);
    // The vote result itself carries the selection: who draws, how many cards and the turn. Seat 3
    // draws, so this client sees three backs and cannot pick.
    Event("CountingSecondVoteInDay", 6, "SelectLastCard", Tag(3), 3, Turn(20s));
    clock.Advance(6s);
    EXPECT_EQ(BoardText(), u"انتخاب کارت حرکت آخر / توسط بازیکن شماره 3"_s);
    EXPECT_EQ(Laid(), u"?: ?: ?:"_s);
    EXPECT_FALSE(Cards().IsPickable());

    // Index 17 fits none of the three cards. The drawn face has to appear all the same.
    Event("PlayerSelectedLastCard", Tag(3), 17, Drawn(u"Insomnia"_s));
    clock.Advance(5s);
    EXPECT_EQ(Laid(), u"Insomnia:"_s);
}

TEST_F(LastMoves, ALockHoldsAgainstALateDealAndNoCardsAreLeftLying)
{
    SitAt(5);
    // The turn of 1.2 s is over before the deal is, as cards take picks only after more than 2.4
    // s. The end of the deal must not unlock what the end of the turn has locked.
    Event("SelectYourLastCard", Tag(5), 6, Turn(1200ms));
    clock.Advance(5s);
    EXPECT_FALSE(Cards().IsPickable());

    // A new selection replaces the six cards with two and can be picked again, so the lock lasts
    // for one selection only.
    Event("SelectYourLastCard", Tag(5), 2, Turn(30s));
    clock.Advance(20s);
    EXPECT_EQ(Laid(), u"?: ?:"_s);
    EXPECT_TRUE(Cards().IsPickable());
    // Now 41 s into a turn of 30 s, with no event to close it: the panel has cleared its own
    // cards.
    clock.Advance(21s);
    EXPECT_THAT(Cards().AllCards(), IsEmpty());

    // Set on a seat that has no part in the events below, to show that marks are cleared across
    // the table.
    Seat(2).SetDefence(true);
    Event("SelectYourLastCard", Tag(3), 3, Turn(30s));
    Event("PlayerDcNotSelectCard", Tag(3));
    clock.Advance(1s);
    EXPECT_FALSE(Cards().IsOpen());
    EXPECT_FALSE(Seat(2).HasDefence());
    EXPECT_FALSE(Player(3).IsAlive());
}

TEST_F(LastMoves, PenaltiesRemoveThePlayerEvenWhenTheNextEventIsWaiting)
{
    SitAt(5);
    Event("SelectYourLastCard", Tag(3), 3, Turn(2s));
    clock.Advance(2s);
    Event("PlayerNotSelectCard", Tag(3));
    // Sent while the penalty is still being shown. The board keeps the penalty's text, and only
    // after 2.5 s is the player out and this card's picker open.
    Event("LastCardWorkInDay", Work(u"GreenPath"_s, 5, QList{1, 2}), Turn(20s));
    EXPECT_EQ(BoardText(), u"بازیکن شماره 3 / کارت انتخاب نکرد و جریمه شد"_s);
    clock.Advance(2500ms);
    EXPECT_FALSE(Player(3).IsAlive());
    EXPECT_TRUE(Picker("greenPath").IsOpen());

    clock.Advance(10s);
    // The client's own penalty works without any clock step: picker, board and player all change
    // within the event.
    Event("PlayerNotChoseCardTarget", Tag(5));
    EXPECT_FALSE(Picker("greenPath").IsVisible()) << "gone at once, without the closing shrink";
    EXPECT_EQ(BoardText(), u"از کارتت استفاده نکردی / و جریمه شدی"_s);
    EXPECT_FALSE(Player(5).IsAlive());
}

TEST_F(LastMoves, EachDayCardAsksItsOwnerAndOnlyNamesItselfToOthers)
{
    SitAt(5);
    const QList<int> seats{2, 7};
    // Builds the four payloads for one owner. Their order matches the two arrays below, and the
    // loop uses one index for all three, so a further card needs an entry at the same place in
    // each.
    const auto works = [&](int owner) {
        return std::array{Work(u"GreenPath"_s, owner, seats), Work(u"RedCarpet"_s, owner, seats),
                          Work(u"Lie13"_s, owner, QStringList{u"یک"_s, u"دو"_s}),
                          Work(u"BeautifulMind"_s, owner, game.roles.first(2), seats)};
    };
    const std::array pickers{"greenPath", "redCarpet", "lie13", "beautifulMind"};
    const std::array titles{u"مسیر سبز"_s, u"فرش قرمز"_s, u"دروغ سیزده"_s, u"ذهن زیبا"_s};

    for (std::size_t card = 0; card < pickers.size(); ++card) {
        SeatPicker& picker = Picker(pickers[card]);
        // Sent first for another owner: the board gives the card's title and who is deciding, and
        // the picker stays shut.
        Event("LastCardWorkInDay", works(3)[card], Turn(20s));
        EXPECT_EQ(BoardText(), titles[card] + u" / شماره 3در حال تصمیم گیری"_s);
        EXPECT_FALSE(picker.IsOpen());

        Event("LastCardWorkInDay", works(5)[card], Turn(20s));
        EXPECT_EQ(BoardText(), u"در انتظار تصمیم شما"_s);
        // Both picks are made on each picker, and one that does not offer that kind of choice
        // ignores it. GreenPath therefore sends just 7, Lie13 just option 1, and BeautifulMind
        // both seat 7 and the second role.
        picker.PickSeat(7);
        picker.PickOption(1);
        picker.Press(PickerButton::kConfirm);
    }
    EXPECT_THAT(Actions(), ElementsAre(u"PlayerChoseGreenPathTarget(7)"_s, u"PlayerChoseRedCarpetTarget(7)"_s,
                                       u"PlayerChoseLieInLie13(1)"_s,
                                       u"PlayerChoseBeautifulMindTarget(7,%1)"_s.arg(game.roles[1].NameEn)));

    // A card name the client does not know clears the board, even for its own seat, while the
    // turn's timer still runs.
    Event("LastCardWorkInDay", Work(u"Unheard"_s, 5), Turn(20s));
    EXPECT_EQ(BoardText(), QString());
    EXPECT_TRUE(Table().timer.IsRunning());
}

TEST_F(LastMoves, TheLiesOfferedAreLaidOutOnlyAsFarAsTheScreenShows)
{
    // Each lie wraps in its own label, whose layout grows with the square of a run too long for a line.
    SitAt(5);
    // The two lies reach different limits: 300000 letters the one on length, 600 hearts the one on
    // emoji in a label. Each is cut at its own limit and ends in an ellipsis.
    Event("LastCardWorkInDay", Work(u"Lie13"_s, 5, QStringList{QString(300000, u'ب'), QString(600, QChar(0x2764))}),
          Turn(20s));
    const QVariantList options = Picker("lie13").property("options").toList();
    // Stops the test here if the count is wrong, because the next lines index into the list.
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options[0].value<PickerOption>().text, QString(Markup::kLongest, u'ب') + u'…');
    EXPECT_EQ(options[1].value<PickerOption>().text, QString(Emoji::kMostInALabel, QChar(0x2764)) + u'…');
}

TEST_F(LastMoves, InsomniaSettlesAtOnce)
{
    SitAt(5);
    Table().voice.ChangeSelfMicState(false);
    // The marks sit on seats other than the owner's, so the checks show that the whole table is
    // cleared.
    Seat(2).SetSilence(true);
    Seat(4).SetDefence(true);
    // This card brings no choice, and the clock is not moved afterwards: the owner leaves, the
    // microphone closes and the timer stops within the event, in spite of the 20 s turn it
    // carries.
    Event("LastCardWorkInDay", Work(u"Insomnia"_s, 3), Turn(20s));

    EXPECT_FALSE(Player(3).IsAlive());
    EXPECT_FALSE(Seat(2).HasSilence() || Seat(4).HasDefence() || voice.IsMicOpen() || Table().timer.IsRunning());
}

TEST_F(LastMoves, AGivenCardStaysOnItsButtonUntilItsDay)
{
    SitAt(5);
    // Seat 3 gives the card to seat 8 for day 2. The giver leaves at once, and the card can be
    // read behind its button until that day is announced.
    Event("SelectedRedCarpetTarget", Tag(3), Tag(8), 2);
    EXPECT_EQ(ToastText(), u"شماره 3 کارت فرش قرمز رو جلوی بازیکن شماره 8 گذاشت"_s);
    EXPECT_FALSE(Player(3).IsAlive());

    Press(ButtonName::kLastCard);
    EXPECT_EQ(Active().Details().Text(), u"در روز دوم بازیکن شماره 8 مستقیما به دفاعیه خواهد رفت"_s);
    // An opened card holds for a while: after 1.9 s neither the button nor ClosePanel shuts it,
    // and 0.1 s later ClosePanel does.
    clock.Advance(1900ms);
    Press(ButtonName::kLastCard);
    Active().ClosePanel();
    EXPECT_TRUE(Active().IsOpen() && Active().IsFaceUp());
    clock.Advance(100ms);
    Active().ClosePanel();
    EXPECT_FALSE(Active().IsOpen());

    // Opened again, the card starts face down. The announcement below therefore arrives while it
    // is still turning, and has to close it and take the button away without a fade.
    Press(ButtonName::kLastCard);
    EXPECT_FALSE(Active().IsFaceUp());
    Event("AnnouncementDayCard", "RedCarpet", Tag(8));
    EXPECT_FALSE(Active().IsOpen() || Button(ButtonName::kLastCard).IsShown());
    EXPECT_TRUE(Button(ButtonName::kLastCard).GoesAtOnce());
}

TEST_F(LastMoves, ALieOrAWrongGuessIsToldAsItCameAndItsOwnerLeaves)
{
    SitAt(5);
    // Standing, so that the right guess has something to change: the player sits down again and is
    // still alive 10 s later.
    Player(2).SetPose(Pose::Standing);
    Event("BeautifulMindGuessed", Tag(2), Tag(7), "Mayor", true);
    EXPECT_EQ(BoardText(), u"تایید میشه / شماره 2 به بازی بر میگرده"_s);
    clock.Advance(10s);
    EXPECT_TRUE(Player(2).IsAlive());
    EXPECT_EQ(Player(2).CurrentPose(), Pose::Sitting);

    // A wrong guess with markup in the role's name. Toast and board show the text unchanged, and
    // the player leaves in the time that follows.
    Event("BeautifulMindGuessed", Tag(3), Tag(7), "<b>Joker", false);
    EXPECT_EQ(ToastText(), u"شماره 3 میگه : حدس میزنم شماره 7 <b>Joker باشه..."_s);
    EXPECT_EQ(BoardText(), u"حدس اشتباه بود / شماره 3 از بازی خارج میشه"_s);
    clock.Advance(20s);
    EXPECT_FALSE(Player(3).IsAlive());

    // The owner of a lie is still alive right after the event and out one second later.
    Event("SelectedLie13", Tag(4), "<size=90>من مافیام");
    EXPECT_EQ(ToastText(), u"شماره 4 میگه : <size=90>من مافیام"_s);
    EXPECT_TRUE(Player(4).IsAlive());
    clock.Advance(1s);
    EXPECT_FALSE(Player(4).IsAlive());
}

TEST_F(LastMoves, TheFinalShotKeepsItsOwnerUntilHeHasFired)
{
    SitAt(5);
    Player(5).SetPose(Pose::Standing);
    // Unlike the other cards drawn here, this one leaves its owner in the game: he sits down, and
    // his card stays readable behind the button.
    Event("PlayerSelectedLastCard", Tag(5), 0, Drawn(u"FinalShot"_s));
    clock.Advance(3s);
    EXPECT_EQ(Spoken(), u"LastCard/FinalShot Number/5 LastCard/FinalShot/Instead"_s);
    EXPECT_EQ(Active().Details().Text(), u"در شب اول بازیکن شماره 5 به جای مافیا ها، شلیک می کنه."_s);
    EXPECT_EQ(Player(5).CurrentPose(), Pose::Sitting);

    // For another owner the timer reads 28 instead of the 20 s that were sent, and no picker
    // opens. Only the owner's client shows the true 20.
    Event("LastCardWorkInNight", Work(u"FinalShot"_s, 3, QList{1, 2}), Turn(20s));
    EXPECT_EQ(Table().timer.Seconds(), 28);
    EXPECT_FALSE(Picker("finalShot").IsOpen());

    Event("LastCardWorkInNight", Work(u"FinalShot"_s, 5, QList{1, 2}), Turn(20s));
    EXPECT_EQ(Table().timer.Seconds(), 20);
    Picker("finalShot").PickSeat(2);
    // Gives the cross time to travel to seat 2, so that there is a target to drop when the picker
    // closes.
    clock.Advance(2s);
    Picker("finalShot").Press(PickerButton::kConfirm);
    EXPECT_THAT(Actions(), ElementsAre(u"PlayerChoseFinalShotTarget(2)"_s));
    clock.Advance(500ms);
    EXPECT_FALSE(Table().cross.IsShown() || Table().cross.Target()) << "the closed picker takes it away at once";
    EXPECT_EQ(Table().cross.TravelMs(), 0);
    Event("SelectedFinalShotTarget", Tag(2));
    EXPECT_EQ(BoardText(), u"هدف شما تایید شد"_s);
    EXPECT_NE(Player(5).GunState(), ClassicPlayerCtr::Gun::Holstered);

    Event("FinalShotDone", Tag(5), true);
    EXPECT_FALSE(Button(ButtonName::kLastCard).IsShown());
    EXPECT_TRUE(Button(ButtonName::kLastCard).GoesAtOnce());
    // The shot is played out first: the shooter is alive 2.4 s after the event and gone by 7.4 s.
    clock.Advance(2400ms);
    EXPECT_TRUE(Player(5).IsAlive());
    clock.Advance(5s);
    EXPECT_FALSE(Player(5).IsAlive());
    EXPECT_EQ(Spoken() + BoardText(), QString());
}

TEST_F(DeathCards, OnlookersSeeWhoseCardIsWhoseAndThenTheFaces)
{
    SitAt(5);
    auto entries = Lottery({7, 3});
    // This entry has no seat. It still gets a card, so three are dealt, but the board names only 7
    // and 3 and the third label stays empty.
    entries.append({.PlayerTag = u"Gone"_s, .IsAlive = true});
    Event("DeathLottery", entries, Turn(10s));
    EXPECT_EQ(BoardText(), u"قرعه مرگ برای / شماره 7,3"_s);
    // Two seconds past the turn the backs still lie there: faces turn on the server's event, not
    // when the turn runs out. There is no toast either, as seat 5 is not in the draw.
    clock.Advance(12s);
    EXPECT_EQ(Laid(), u"?:7 ?:3 ?:"_s);
    EXPECT_EQ(ToastText(), QString());

    Event("EndTimeOfDeathCard");
    // The faces can be read up to 4.9 s after the event, and at 5 s the panel closes.
    clock.Advance(4900ms);
    EXPECT_EQ(Laid(), u"RedCross:7 GreenTick:3 GreenTick:"_s);
    clock.Advance(100ms);
    EXPECT_FALSE(Cards().IsOpen());
}

TEST_F(DeathCards, WhicheverCardADrawerPicksIsHisOwnAndTheOthersWaitForIt)
{
    SitAt(5);
    Event("DeathLottery", Lottery({5, 3, 7}), Turn(10s));
    EXPECT_EQ(ToastText(), u"یکی از کارت های قرعه مرگ رو انتخاب کن"_s);
    clock.Advance(1900ms);
    EXPECT_EQ(Laid(), u"?: ?: ?:"_s);
    // Seat 5 is first in the lottery and so holds the red cross. The result is fixed by the
    // server, and the card he touches merely becomes the one that shows it.
    Cards().Pick(2);
    clock.Advance(500ms);
    // His own card stands alone at first. By 1.7 s the others are back with their owners' numbers,
    // still face down, and 0.2 s later they are turned. They fill the places he left free, in
    // lottery order.
    Event("EndTimeOfDeathCard");
    EXPECT_EQ(Laid(), u"RedCross:"_s);

    clock.Advance(1700ms);
    EXPECT_EQ(Laid(), u"?:3 ?:7 RedCross:شما"_s);
    clock.Advance(200ms);
    EXPECT_EQ(Laid(), u"GreenTick:3 GreenTick:7 RedCross:شما"_s);
    EXPECT_FALSE(std::ranges::any_of(Cards().AllCards(), &DealtCard::IsLaidOpen)) << "each face was turned";
    // The pick stays on this client; the server is not told of it.
    EXPECT_THAT(Actions(), IsEmpty());

    Event("GoingFirstVoting");
    EXPECT_FALSE(Cards().IsOpen());
}

TEST_F(DeathCards, ATimeOutThatOvertakesTheDealGivesTheDrawerACard)
{
    SitAt(5);
    Event("DeathLottery", Lottery({3, 5}), Turn(10s));
    // Arrives before a single card has been dealt, so the drawer had no chance to pick and is
    // given a card.
    Event("EndTimeOfDeathCard");
    EXPECT_FALSE(Table().announcer.IsPlaying());
    clock.Advance(2200ms);

    // Compared without regard to order, since the given card may be either of the two.
    EXPECT_THAT(Laid().split(u' '), UnorderedElementsAre(u"RedCross:3"_s, u"GreenTick:شما"_s));
    EXPECT_NE(Cards().AllCards()[0]->Place(), Cards().AllCards()[1]->Place());
    EXPECT_FALSE(Cards().IsPickable());
    // Only the given card turns; the other lies open from the start.
    for (const DealtCard* card : Cards().AllCards())
        EXPECT_NE(card->IsOwn(), card->IsLaidOpen());
}

TEST_F(DeathCards, CountsWithoutALayoutDealNothing)
{
    SitAt(5);
    // Seven last cards, and below a lottery of one, are counts the panel does not deal. The
    // time-out that follows the lottery then finds no cards and must not create any.
    Event("SelectYourLastCard", Tag(5), 7, Turn(2s));
    clock.Advance(3s);
    EXPECT_THAT(Cards().AllCards(), IsEmpty());

    Event("DeathLottery", Lottery({5}), Turn(10s));
    Event("EndTimeOfDeathCard");
    clock.Advance(3s);
    EXPECT_THAT(Cards().AllCards(), IsEmpty());
}

TEST_F(ChaosPhase, TheTalkersHaveTheVoiceUntilTheMajorityEndsIt)
{
    SitAt(5);
    Seat(2).SetSilence(true);
    // Seat 5 is one of the talkers, so his microphone opens and he hears seat 2 but not seat 3.
    // The silence mark on seat 2 goes as well.
    Event("ChaosTalking", Tags({2, 5, 9}), Turn(60s));
    EXPECT_TRUE(voice.IsMicOpen() && voice.CanHear(Tag(2)) && Info().IsOpen());
    EXPECT_FALSE(voice.CanHear(Tag(3)) || Seat(2).HasSilence());
    EXPECT_THAT(SeatsThat(&ClassicSeatCtr::HasSpeaker), ElementsAre(2, 5, 9));

    Event("RequestedEndChaos", false);
    EXPECT_TRUE(voice.IsMicOpen());
    Press(ButtonName::kSkip);
    EXPECT_THAT(Actions(), ElementsAre(u"SkipChaosTalk"_s));
    // With the one before the button press, this makes three requests that do not end the talk.
    // The next event, with true, ends it and takes the speaker marks away.
    Event("RequestedEndChaos", false);
    Event("RequestedEndChaos", false);
    Event("RequestedEndChaos", true, Tags({2, 5, 9}));
    EXPECT_EQ(ToastText(), u"به درخواست اکثریت، فرصت صحبت به پایان رسید"_s);
    EXPECT_THAT(SeatsThat(&ClassicSeatCtr::HasSpeaker), IsEmpty());

    // The requests came together, but the lamps light one each half second. The last step adds
    // none: three stay lit until the board closes.
    for (const int lit : {1, 2, 3, 3}) {
        EXPECT_TRUE(Lamps().IsOpen());
        clock.Advance(500ms);
        EXPECT_EQ(Lamps().Lit(), lit);
    }
    EXPECT_FALSE(Lamps().IsOpen());
}

TEST_F(ChaosPhase, ItsCardLeftAloneGoesAtOnceWhenItsTimeIsUpAndAClosedOneShrinksAway)
{
    SitAt(4);
    Event("ChaosTalking", Tags({2, 5, 9}), Turn(60s));
    // One millisecond short of the reading time the card is still open, and the next one takes it
    // away in a single step.
    clock.Advance(PanelChaosInfo::kReadingTime - 1ms);
    EXPECT_TRUE(Info().IsOpen());
    clock.Advance(1ms);
    EXPECT_FALSE(Info().IsVisible()) << "at full size, with no shrinking";

    Info().ShowCiPanel(u"کِی آس"_s, Markup::Plain(u"..."_s));
    Info().CloseButton();
    // Open and visible differ here: a card closed by hand is no longer open, yet it can be seen
    // until the closing time has passed.
    EXPECT_TRUE(Info().IsVisible() && !Info().IsOpen());
    EXPECT_THAT(sounds, Contains("close_button"));
    clock.Advance(TablePanel::kClosingTime);
    EXPECT_FALSE(Info().IsVisible());
}

TEST_F(ChaosPhase, ARetryClosesTheBoardAndOutlivesTheLampsComingClose)
{
    SitAt(4);
    Event("ChaosTalking", Tags({2, 5, 9}), Turn(60s));
    EXPECT_FALSE(voice.IsMicOpen());
    Event("RequestedEndChaos", false);
    clock.Advance(4s);
    // Seat 4 is not among the three, so this client gets the board to watch but no picker.
    Event("ChaosSelectTurn", Among({2, 5, 9}), Turn(20s));
    EXPECT_FALSE(voice.IsSpeakerOpen() || Picker("chaos").IsOpen());
    EXPECT_TRUE(Targets().IsOpen());

    Event("RetryChaosTalking", Tags({2, 5, 9}), Turn(60s));
    EXPECT_EQ(BoardText(), u"تکرار کِی آس"_s);
    // The lamps shown for the earlier request had a close of their own coming. Three seconds into
    // the retry they must still be open, with none lit.
    clock.Advance(3s);
    EXPECT_TRUE(Lamps().IsOpen() && voice.CanHear(Tag(9)));
    EXPECT_EQ(Lamps().Lit(), 0);
    EXPECT_FALSE(Targets().IsOpen() || Info().IsOpen());
}

TEST_F(ChaosPhase, PicksAreSentAndShownAndTheFinalSelectorPicksAlone)
{
    SitAt(5);
    SeatPicker& picker = Picker("chaos");
    Event("ChaosSelectTurn", Among({2, 5, 9}), Turn(20s));
    // The client's own seat is left out of the three candidates.
    EXPECT_THAT(picker.Seats(), ElementsAre(2, 9));
    picker.PickSeat(9);
    picker.Press(PickerButton::kConfirm);
    // Only this event fills a row. The next has a target without a seat and leaves its row at 0,
    // and seat 1 is not one of the choosers. The rows for 2, 5 and 9 therefore read 0, 9, 0.
    Event("SelectedChaosTarget", Tag(5), Tag(9));
    Event("SelectedChaosTarget", Tag(2), "Gone");
    Event("SelectedChaosTarget", Tag(1), Tag(2));
    EXPECT_THAT(Targets().Targets(), ElementsAre(0, 9, 0));

    Event("FinalSelectChaos", Tag(9), Among({2, 5, 9}), Turn(20s));
    clock.Advance(600ms);
    EXPECT_EQ(BoardText(), u"انتخاب نهایی / توسط شماره 9"_s);
    EXPECT_FALSE(picker.IsOpen());

    // The same event for the client's own seat opens the picker, and the board shrinks to the
    // single row of the final selector.
    Event("FinalSelectChaos", Tag(5), Among({2, 5, 9}), Turn(20s));
    clock.Advance(600ms);
    picker.PickSeat(2);
    picker.Press(PickerButton::kConfirm);
    Event("SelectedFinalChaosTarget", Tag(5), Tag(2));
    EXPECT_EQ(BoardText(), u"کِی آس به پایان رسید"_s);
    EXPECT_THAT(Targets().Choosers(), ElementsAre(5));
    EXPECT_THAT(Targets().Targets(), ElementsAre(2));
    EXPECT_THAT(Actions(), ElementsAre(u"EventSelectChaosTarget(9)"_s, u"EventFinalSelectChaosTarget(2)"_s));
}

TEST_F(ChaosPhase, TheLotteryIsExplainedDealtAndRevealedAndItsCardsWaitForTheEnd)
{
    SitAt(4);
    Event("ChaosTalking", Tags({2, 5, 9}), Turn(60s));
    clock.Advance(3s);
    Event("ChaosDeathLottery", Lottery({2, 5, 9}), Turn(20s));
    // Sent right behind the lottery, while its explanation is still up. The explanation keeps its
    // time, and when it closes the cards are dealt with their faces already showing, between 3.9 s
    // and 4.9 s.
    Event("EndTimeOfChaosDeathCard");
    clock.Advance(3900ms);
    EXPECT_TRUE(Info().IsOpen()) << "the first card's timer must not hide the second";
    EXPECT_EQ(Info().Title(), u"قرعه مرگ در کِی آس"_s);
    EXPECT_FALSE(Cards().IsOpen() || Lamps().IsOpen());

    clock.Advance(1s);
    EXPECT_EQ(Laid(), u"RedCross:2 GreenTick:5 GreenTick:9"_s);
    // The lottery outside chaos closes 5 s after its time-out; this one must stay.
    clock.Advance(30s);
    EXPECT_TRUE(Cards().IsOpen()) << "the game's end, not a timer, takes them away";
}

TEST_F(ChaosPhase, TheEndOfTheGameTakesTheCardsAndTheGalleryOffTheTableAtOnce)
{
    SitAt(4);
    Event("ChaosDeathLottery", Lottery({2, 5, 9}), Turn(20s));
    Event("EndTimeOfChaosDeathCard");
    clock.Advance(4900ms);
    // Without cards on the table the checks after the end would pass for nothing, so the test
    // stops here.
    ASSERT_EQ(Laid(), u"RedCross:2 GreenTick:5 GreenTick:9"_s);
    TablePanel& gallery = *Table().panels.Find(PanelName::kRoles);
    gallery.Open();

    Event("EndGameAndShowRoles", "CitizenWinner", QList<Classes::GamePlayerDataDto>());
    EXPECT_FALSE(Cards().IsVisible()) << "the cards go at once, while the rest of the table fades";
    EXPECT_FALSE(gallery.IsVisible());
}

TEST_F(GameOver, TheTableFadesWhereItStandsAndADeadPlayerKeepsHisGreyToTheEnd)
{
    SitAt(5);
    Event("RefereeUserCtr", "KillPlayer", Tag(5), "");
    clock.Advance(1s);
    ASSERT_TRUE(Table().deathView.IsPopupShown());
    TablePanel& report = *Table().panels.Find(PanelName::kDeathReport);
    report.Open();
    // Asked to show for 4 s, far longer than the fade, so that the end of the game is what takes
    // it away.
    Table().serverReAct.ShowServerReAction(Answers::TableSign::Positive, 4s);

    Event("EndGameAndShowRoles", "MafiaWinner", Everybody());
    EXPECT_TRUE(Table().serverReAct.IsFading() && !Table().serverReAct.IsShown());
    for (const QString& name : {ButtonName::kMenu, ButtonName::kRoles, ButtonName::kExit}) {
        EXPECT_FALSE(Button(name).IsShown()) << name.toStdString();
        EXPECT_EQ(Button(name).FadeTime(), 500ms) << name.toStdString();
    }
    // It keeps its place and its looks while it fades, and takes no tap.
    EXPECT_TRUE(report.IsOpen() && report.IsFading() && report.IsVisible());
    report.Close();
    EXPECT_TRUE(report.IsFading()) << "a close meanwhile lets the fade run on";
    EXPECT_TRUE(Table().deathView.IsFading() && !Table().deathView.IsPopupShown());
    // Accepting while the popup fades must do nothing. Were it obeyed, the grey checked at the end
    // would be gone.
    Table().deathView.AcceptWatchingContinueGame();
    clock.Advance(500ms);
    EXPECT_FALSE(report.IsVisible() || report.IsFading());

    Event("GameFinishRewards", Results{{.ReceiverTag = Tag(5)}});
    clock.Advance(10s);
    EXPECT_TRUE(EndScreen().IsOpen());
    EXPECT_TRUE(Table().deathView.IsGrey()) << "only the choice to watch gives the colours back";
}

TEST_F(GameOver, TheRewardsWaitForARevealThatIsStillQueued)
{
    SitAt(5);
    // Three events in a row: the penalty holds the reveal back for 2.5 s, and the reveal holds
    // back the rewards.
    Event("PlayerNotSelectCard", Tag(3));
    Event("EndGameAndShowRoles", "MafiaWinner", Everybody());
    // The client's own result comes second. It has to be found by its tag, or the win of seat 1
    // would be shown as his.
    Event("GameFinishRewards",
          Results{{.ReceiverTag = Tag(1), .Type = Words::GameResult::Win}, {.ReceiverTag = Tag(5)}});
    clock.Advance(2500ms);
    EXPECT_TRUE(Spoken().endsWith(u"Winner/Mafia"_s));
    EXPECT_FALSE(Button(ButtonName::kOwnRole).IsShown());

    // Seats are revealed one after another: 1 s into the reveal seat 1 is done and seat 2 is not.
    // The end screen opens after 6 s in all, 1 + 4.9 + 0.1.
    clock.Advance(1s);
    EXPECT_EQ(Seat(1).RevealedSide(), u"Mafia"_s);
    EXPECT_EQ(Seat(1).RevealedRoleName(), Table().game.FindRole(u"GodFather"_s)->NameFa);
    EXPECT_EQ(Seat(2).RevealedRole(), QString());
    clock.Advance(4900ms);
    EXPECT_EQ(Seat(10).RevealedRole(), u"SimpleCitizen"_s);
    EXPECT_FALSE(EndScreen().IsOpen());

    clock.Advance(100ms);
    EXPECT_TRUE(EndScreen().IsOpen());
    EXPECT_THAT(SentMethods(), ElementsAre(u"UpdateMyData"_s));
    clock.Advance(2s);
    EXPECT_EQ(EndScreen().CurrentStage(), Stage::Badge);
    EXPECT_FALSE(EndScreen().IsWinner());
}

TEST_F(GameOver, ABrokenRevealLetsTheRewardsThroughAndNoResultStartsAfresh)
{
    SitAt(5);
    // The text cannot be read as a list of players. The reveal fails, but it must not keep the
    // queue waiting: the end screen opens with no clock step.
    Event("EndGameAndShowRoles", "CitizenWinner", "not a list");
    // There is no entry for seat 5, so with nothing to show the client goes to the Bridge scene
    // within 5 s.
    Event("GameFinishRewards", Results{{.ReceiverTag = Tag(1)}});
    EXPECT_TRUE(EndScreen().IsOpen());
    clock.Advance(5s);
    EXPECT_EQ(services.scenes.ActiveScene(), SceneLoader::Scene::Bridge);
}

TEST_F(GameOver, AResultWithoutARevealEndsTheTurnAndTheVoice)
{
    SitAt(5);
    Event("ChallengeTurn", Tag(5), Turn(30s), false);
    // Turn, microphone and cross are all active when the result comes, since no reveal has come
    // first to end them. The voice must end exactly once.
    Table().cross.AimAt(Player(2), 1s);
    ASSERT_TRUE(voice.IsMicOpen());

    Event("GameFinishRewards", Results{{.ReceiverTag = Tag(5)}});
    EXPECT_FALSE(Table().events.IsTurnRunning());
    EXPECT_FALSE(voice.IsMicOpen());
    EXPECT_EQ(voice.ends, 1);
    clock.Advance(2s);
    EXPECT_FALSE(Table().cross.IsShown());
}

TEST_F(GameOver, TheAnnouncersBoostEndsWithTheGameAndReturnsAtTheNextTable)
{
    Audio& audio = services.audio;
    audio.volumes.Store(Mixer::Channel::Announcer, 12);
    SitAt(5);
    EXPECT_GT(audio.mixer.Gain(Mixer::Channel::Announcer), 0);

    // A winner that is neither "MafiaWinner" nor "CitizenWinner" is put on the board as a win for
    // the citizens.
    Event("EndGameAndShowRoles", "Anything", Everybody());
    EXPECT_EQ(audio.mixer.Gain(Mixer::Channel::Announcer), 0);
    clock.Advance(1s);
    EXPECT_EQ(BoardText(), u"شهروندها پیروز شدند"_s);
}

TEST_F(GameOver, TheCountersStopHalfwayForACleanSheetAndTheMenuGetsTheTrophies)
{
    struct Case
    {
        Words::GameResult type;
        int xp;
        int trophy;
        bool cleanSheet;
        // Experience and trophies 2.5 s after counting starts; later both must equal the values
        // sent.
        std::pair<int, int> afterFirstCount;
        int beeps;
        QStringList forMenu;
        /// The "×2" stamps on experience and trophies.
        std::pair<bool, bool> stamps;
    };
    // In the first row the counters pause at 150 and 10, half of 300 and 20, and then run on to
    // the full values. After a loss only trophies pause: -5 of -10, with experience already at 20.
    // The menu gets a trophy line even for a win worth 0, but none for a loss worth 0.
    const Case cases[] = {
        {Words::GameResult::Win, 300, 20, true, {150, 10}, 2, {u"Coin=50"_s, u"Trophy=20"_s}, {true, true}},
        {Words::GameResult::Win, 0, 0, false, {0, 0}, 1, {u"Coin=50"_s, u"Trophy=0"_s}, {false, false}},
        {Words::GameResult::Win, 300, 0, true, {300, 0}, 2, {u"Coin=50"_s, u"Trophy=0"_s}, {true, false}},
        {Words::GameResult::Lose, 40, -12, false, {40, -12}, 1, {u"Coin=50"_s, u"Trophy=-12"_s}, {false, false}},
        {Words::GameResult::Lose, 20, -10, true, {20, -5}, 1, {u"Coin=50"_s, u"Trophy=-10"_s}, {false, true}},
        {Words::GameResult::Lose, 0, 0, false, {0, 0}, 0, {u"Coin=50"_s}, {false, false}},
    };

    SitAt(5);
    for (const Case& result : cases) {
        SCOPED_TRACE(testing::Message() << qPrintable(Words::Text(result.type)) << ' ' << result.xp << ' '
                                        << result.trophy);
        // The rows follow each other at one table, so the sounds of the row before must go or the
        // beeps would add up. The end screen, too, has to start again from the beginning each
        // time.
        Forget();
        Event("GameFinishRewards", Results{{.ReceiverTag = Tag(5),
                                            .Type = result.type,
                                            .Trophy = result.trophy,
                                            .Xp = result.xp,
                                            .RewardsList = {Reward(u"Coin"_s, u"50"_s)},
                                            .CleanSheet = result.cleanSheet}});
        clock.Advance(kUntilCounting + 2500ms);
        EXPECT_EQ(Counters(), result.afterFirstCount);
        clock.Advance(10s);
        EXPECT_EQ(Counters(), std::pair(result.xp, result.trophy));
        EXPECT_EQ(std::pair(EndScreen().IsXpDoubled(), EndScreen().IsTrophyDoubled()), result.stamps);
        EXPECT_EQ(sounds.count(u"Beep"_s), result.beeps);
        EXPECT_EQ(EndScreen().RewardsShown(), 1);

        QStringList forMenu;
        for (const Classes::OverallRewards& line : EndScreen().RewardsForMenu())
            forMenu.append(line.RewardName + u'=' + line.Value);
        EXPECT_EQ(forMenu, result.forMenu);
    }
}

TEST_F(GameOver, ALeaverGetsNothingButTheWayBack)
{
    SitAt(5);
    Event("SoloRewardAndFinish");
    clock.Advance(kUntilCounting + 2400ms);
    EXPECT_TRUE(EndScreen().IsLeaver() && EndScreen().IsRewardTitleShown());
    // Refused, as the way back opens 2.5 s into this stage and only 2.4 s have passed. The check
    // 0.1 s later shows that the early call was dropped and not kept for later.
    EndScreen().BackToMenu();
    clock.Advance(100ms);
    EXPECT_FALSE(sounds.contains(u"click_button"_s));

    EXPECT_THAT(EndScreen().RewardsForMenu(), IsEmpty());
    EndScreen().BackToMenu();
    // The second call must do nothing: one click is heard and the scene changes once.
    EndScreen().BackToMenu();
    EXPECT_EQ(sounds.count(u"click_button"_s), 1);
    clock.Advance(5s);
    EXPECT_EQ(services.scenes.ActiveScene(), SceneLoader::Scene::Menu);
}
