#include "table/TableContext.h"

#include "assets/Art.h"
#include "audio/Audio.h"
#include "core/Clock.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "table/steps/VoteTurn.h"
#include "voice/VoiceManager.h"

TableContext::TableContext(Services& services)
    : services(services)
    , clock(services.clock)
    , announcer(services.audio.announcer)
    , sounds(services.sounds)
    , voice(services.voice)
    , toasts(services.toasts)
    , seating(clock)
    , cross(clock)
    , board(clock, profile.pace)
    , icons(clock, profile.pace)
    , lights(sounds)
    , serverReAct(clock)
    , roleCard(clock, sounds)
    , deathView(clock, sounds)
    , reactions(services.player)
    , workerButtons(clock)
    , buttons(clock)
    , refereeButtons(clock)
{
    using namespace ButtonName;
    workerButtons.Add(kTalk, Art::Icon(u"mic-off"_s), u"میکروفون"_s);
    workerButtons.Add(kVote, Art::Asset(u"ReAction/Sitting ItsMe"_s), kVoteCaption);
    workerButtons.Add(kSkip, Art::Icon(u"previous-button"_s), u"رد نوبت"_s);
    workerButtons.Add(kChallenge, Art::Asset(u"ReAction/Sitting Challenge"_s), u"چالش"_s);
    workerButtons.Add(kReactions, Art::Asset(u"ReAction/Sitting Ok"_s), u"ری اکشن"_s);

    buttons.Add(kOwnRole, Art::Icon(u"domino-mask"_s), u"نقش شما"_s);
    buttons.Add(kMenu, Art::Icon(u"menu"_s), u"تنظیمات"_s);
    buttons.Add(kRoles, Art::Icon(u"drama-masks"_s), u"نقش‌ها"_s);
    // Its caption is given by the scenario whose report it opens.
    buttons.Add(kDeathReport, Art::Icon(u"tombstone"_s), {});
    buttons.Add(kLastCard, Art::Icon(u"card-random"_s), u"حرکت آخر"_s);
    buttons.Add(kExit, Art::Icon(u"exit-door"_s), u"خروج"_s);

    refereeButtons.Add(kRefereePause, Art::Icon(u"pause-button"_s), u"توقف / ادامه"_s);
    refereeButtons.Add(kRefereeSkip, Art::Icon(u"previous-button"_s), u"رد نوبت"_s);
    // Last, so that it does not push the pause button from under the finger when it appears.
    refereeButtons.Add(kRefereeTalk, Art::Icon(u"mic-off"_s), u"میکروفون"_s);
}

TableContext::~TableContext()
{
    Shutdown();
    panels.Clear();
}

void TableContext::Send(const QString& action, const QStringList& parameters) const
{
    SendOn(profile.hubMethod, action, parameters);
}

void TableContext::SendAction(const QString& action, const QStringList& parameters) const
{
    SendOn(profile.ActionMethod(), action, parameters);
}

void TableContext::SendOn(const QString& method, const QString& action, const QStringList& parameters) const
{
    Authorization& connection = services.connection;
    const QJsonValue list = parameters.isEmpty() ? QJsonValue() : connection.GameRoom(Json::Write(parameters));
    connection.Send(method, {connection.Personal(action), list});
}

QString TableContext::SelfTag() const
{
    return services.player.u().Tag;
}

QDateTime TableContext::CurrentTime() const
{
    return clock.Now().addMSecs(m_serverTimeOffset.count());
}

void TableContext::SyncServerTime(const QDateTime& serverTime)
{
    const QDateTime asWritten(serverTime.date(), serverTime.time());
    if (asWritten.isValid())
        m_serverTimeOffset = std::chrono::milliseconds(clock.Now().msecsTo(asWritten));
}

void TableContext::ResetHeadTimer()
{
    looseCountdown.Clear();
    timer.Reset();
    board.Clear();
}

void TableContext::HideWorkerButtons()
{
    reactions.Close();
    workerButtons.HideAll();
}

void TableContext::OpenVoiceOf(const QString& tag)
{
    if (profile.voice != VoicePolicy::ByTurns)
        return;
    if (IsSelf(tag)) {
        voice.ChangeSelfMicState(false);
        return;
    }
    OpenSpeaker();
    voice.ChangeLocalMuteState(tag, false);
}

void TableContext::CloseVoiceOf(const QString& tag)
{
    if (profile.voice == VoicePolicy::ByTurns && !IsSelf(tag))
        voice.ChangeLocalMuteState(tag, true);
}

void TableContext::OpenSpeaker()
{
    if (profile.voice == VoicePolicy::ByTurns)
        voice.ChangeSelfSpeakerState(false);
}

void TableContext::MuteSelf()
{
    if (profile.voice != VoicePolicy::ByTurns)
        return;
    voice.ChangeSelfMicState(true);
    voice.ChangeSelfSpeakerState(true);
}

void TableContext::MuteEveryone()
{
    if (profile.voice != VoicePolicy::ByTurns)
        return;
    MuteSelf();
    voice.ChangeAllLocalMuteState(true);
}

void TableContext::ClearControls()
{
    game.MarkControlsCleared();
    HideWorkerButtons();
    buttons.HideAll();
    refereeButtons.HideAll();
    for (const PanelGroup group :
         {PanelGroup::Board, PanelGroup::Role, PanelGroup::LastCard, PanelGroup::Card, PanelGroup::Other})
        panels.Close(group);
    lights.HideBoard();
    serverReAct.Hide();
    cross.Clear();
    deathView.Dismiss();
}

void TableContext::Shutdown()
{
    events.Clear();
    // An end step that runs while its flow is dropped may start another.
    while (flows.IsBusy() || looseCountdown.IsBusy()) {
        flows.Clear();
        looseCountdown.Clear();
    }
    announcer.Stop();
}
