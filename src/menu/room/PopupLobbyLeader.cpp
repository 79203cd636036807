/*
 * Runs the popup from which one room member is kicked, banned, made or unmade a referee, or given
 * the lobby. OpenPanel copies the member's name and standing from the roster, and the title and
 * the offered entries are worked out from that copy until the next opening. Select stores an index
 * into the entry table, and ConfirmAction sends the server that entry's word with the member's
 * tag.
 */
#include "menu/room/PopupLobbyLeader.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "menu/room/RoomRoster.h"
#include "session/Authorization.h"
#include "ui/Services.h"
#include "ui/feedback/ToastController.h"

namespace {

enum class Except { Nobody, Creator, Referees };

struct Entry
{
    /// What the server is sent.
    QString word;
    QString caption;
    QString icon;
    Except except;
};

// The position here is the index that Entries, IsOffered and ConfirmAction share. When the target
// is the creator and no referee, entries 0, 1 and 4 are withheld, and 2 and 3 stay on offer.
const QList<Entry> kEntries{
    {u"Kick"_s, u"اخراج"_s, u"exit-door"_s, Except::Creator},
    {u"Ban"_s, u"لیست سیاه"_s, u"handcuffs"_s, Except::Creator},
    {u"PromoteReferee"_s, u"تبدیل به ناظر"_s, u"whistle"_s, Except::Referees},
    {u"DemoteReferee"_s, u"تبدیل به بازیکن"_s, u"spy"_s, Except::Nobody},
    {u"ChangeCreator"_s, u"واگذاری مدیریت"_s, u"crown"_s, Except::Creator},
};

} // namespace

PopupLobbyLeader::PopupLobbyLeader(Services& services, const RoomRoster& roster, QObject* parent)
    : PopupManager(services.layers, ViewAt(u"menu/room/LobbyLeaderView.qml"), parent)
    , m_services(services)
    , m_roster(roster)
{
}

void PopupLobbyLeader::OpenPanel(const QString& uTag)
{
    // An unknown tag returns before the stored target is touched, so the popup keeps its former
    // one.
    const RoomMember* member = m_roster.Find(uTag);
    if (!member) {
        m_services.toasts.AddToast(ToastController::Type::Warning, u"خطا... اطلاعات بازیکن پیدا نشد!"_s);
        return;
    }
    m_targetTag = uTag;
    m_targetName = member->name;
    m_isTargetReferee = member->isReferee;
    m_isTargetCreator = uTag == m_roster.CreatorTag();
    emit targetChanged();
    // A choice made for an earlier member must not carry over to this one.
    SetSelected(-1);
    Open(true);
}

void PopupLobbyLeader::Select(int entry)
{
    if (!IsOffered(entry) || entry == m_selected)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    SetSelected(entry);
}

void PopupLobbyLeader::ConfirmAction()
{
    if (m_selected < 0)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // Read before the selection is cleared, since -1 is no index into the table.
    const QStringList request{m_targetTag, kEntries[m_selected].word};
    m_services.connection.Send("FrLobbyWorks", {m_services.connection.PersonalJson(request)});
    SetSelected(-1);
    Close(true);
}

Markup PopupLobbyLeader::Title() const
{
    return Markup::FromTags(u"تغییر وضعیت بازیکن<br>"_s) +
           Markup::StringFont(m_targetName, Markup::Fonts::AlataRegular, {}, u"22"_s);
}

QVariantList PopupLobbyLeader::Entries() const
{
    QVariantList entries;
    for (const Entry& entry : kEntries) {
        // The size before the append is this entry's own index.
        entries.append(QVariantMap{{u"word"_s, entry.word},
                                   {u"caption"_s, entry.caption},
                                   {u"icon"_s, entry.icon},
                                   {u"offered"_s, IsOffered(int(entries.size()))}});
    }
    return entries;
}

bool PopupLobbyLeader::IsOffered(int entry) const
{
    if (entry < 0 || entry >= kEntries.size())
        return false;
    const Except except = kEntries[entry].except;
    return !(except == Except::Creator && m_isTargetCreator) && !(except == Except::Referees && m_isTargetReferee);
}

void PopupLobbyLeader::SetSelected(int entry)
{
    m_selected = entry;
    emit selectedChanged();
}
