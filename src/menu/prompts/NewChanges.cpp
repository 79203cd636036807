/*
 * Shows the notes of the running version in a popup and keeps one seen flag for each version in
 * the preferences. ShowIfUnseen picks the notes from the player's data, OpenPanel turns them into
 * rows, and the layer's closed signal sets the flag that stops the next ShowIfUnseen.
 */
#include "menu/prompts/NewChanges.h"

#include "core/Literals.h"
#include "core/Preferences.h"
#include "core/Settings.h"
#include "menu/shell/UIController.h"
#include "session/PlayerInfo.h"

NewChanges::NewChanges(UIController& hub)
    : PopupManager(hub.services.layers, ViewAt(u"menu/prompts/NewChangesView.qml"))
    , m_services(hub.services)
{
    connect(this, &Layer::closed, this, &NewChanges::MarkSeen);
}

void NewChanges::ShowIfUnseen()
{
    if (m_services.preferences.GetInt(SeenKey()) != 0)
        return;
    const auto& versions = m_services.player.NewVersionChanges();
    const auto notes =
        std::ranges::find(versions, m_services.settings.appVersion, &Classes::VersionChanges::GameVersion);
    if (notes != versions.end() && !notes->ChangedItems.isEmpty())
        OpenPanel(*notes);
    else
        MarkSeen();
}

void NewChanges::OpenPanel(const Classes::VersionChanges& versionChanges, Action closeAction)
{
    // The default argument replaces an action left from an earlier opening with an empty one.
    CloseAction = std::move(closeAction);
    m_rows.clear();
    for (const QString& item : versionChanges.ChangedItems)
        m_rows.append(Markup::FromTags(item));
    emit rowsChanged();
    Open();
}

QString NewChanges::Title() const
{
    // The two isolate characters keep the version number left to right inside the Persian title.
    return u"تغییرات نسخه \u2066%1\u2069"_s.arg(m_services.settings.appVersion);
}

QString NewChanges::SeenKey() const
{
    // Version 1.4.2 gives "Version[1.4.2]", so an update has a key of its own and starts unseen.
    return u"Version[%1]"_s.arg(m_services.settings.appVersion);
}

void NewChanges::MarkSeen()
{
    m_services.preferences.SetInt(SeenKey(), 1);
}
