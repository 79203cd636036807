/*
 * Shows the news in a popup and remembers which items have been seen. OpenPanel takes the player's
 * current news and, if there is any, starts CreatePanel, which waits out the spinner, sorts, marks
 * the items missing from the stored ids and then stores the new ids. While m_building is set,
 * Dismiss is refused. Both the end of the building and the closing make the hub update its notice.
 */
#include "menu/news/NewsPanel.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Durations.h"
#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "session/PlayerInfo.h"
#include "wire/CPrefs.h"
#include "wire/Json.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcNews, "vuskhold.news")

namespace {

const QString kStoredNews = u"StoredNews"_s;

QStringList SeenIds(const QString& stored)
{
    // Nothing stored, or something unreadable, gives an empty list, so all items then count as
    // new.
    if (stored.isEmpty())
        return {};
    try {
        return Utility::DeserializeObject<QStringList>(stored, true);
    } catch (const WireError& error) {
        qCWarning(lcNews) << "The seen news cannot be read:" << error.what();
        return {};
    }
}

} // namespace

NewsPanel::NewsPanel(UIController& hub)
    : PopupManager(hub.services.layers, ViewAt(u"menu/news/NewsPanelView.qml"), &hub)
    , m_hub(hub)
    , m_services(hub.services)
{
    hub.Register(
        MenuScreen::News, [this] { OpenPanel(); }, this);
    // The flag is reset here too, because a close that does not go through Dismiss is not held
    // back by it.
    connect(this, &Layer::closed, this, [this] {
        m_building = false;
        m_rows.clear();
        emit changed();
        m_hub.UpdateNotice();
    });
}

void NewsPanel::OpenPanel()
{
    if (IsShown())
        return;
    m_latest = m_services.player.GameNews();
    m_rows.clear();
    m_building = !m_latest.isEmpty();
    emit changed();
    Open();
    if (m_building)
        WhileShown().Start(CreatePanel());
}

QList<Classes::NewsClass> NewsPanel::Sorted(QList<Classes::NewsClass> news)
{
    std::ranges::stable_sort(news, [](const Classes::NewsClass& a, const Classes::NewsClass& b) {
        return Dates::IsNewer(a.SubmitDate, b.SubmitDate);
    });
    return news;
}

Markup NewsPanel::MessageText(const QString& message)
{
    // Drops opening and closing sprite tags in any case, with their attributes, so "a<sprite=3>b"
    // becomes "ab". The word boundary leaves a longer name such as "<sprites>" alone.
    static const QRegularExpression sprite(uR"(<\s*/?\s*sprite\b[^>]*>)"_s, QRegularExpression::CaseInsensitiveOption);
    return Markup::FromTags(QString(message).remove(sprite));
}

Task<> NewsPanel::CreatePanel()
{
    co_await m_services.clock.Wait(kBuildDelay);
    m_latest = Sorted(m_latest);
    // Read before the new ids are stored below, or no item would ever be marked new.
    const QStringList seen = SeenIds(m_services.store.Get(kStoredNews));
    const QDateTime now = m_services.clock.Now();

    QStringList ids;
    for (const Classes::NewsClass& item : std::as_const(m_latest)) {
        ids.append(item.Id);
        const QDateTime submitted = Dates::Parse(item.SubmitDate);
        m_rows.append(QVariantMap{
            {u"message"_s, QVariant::fromValue(MessageText(item.Message))},
            {u"time"_s, QVariant::fromValue(Durations::Ago(submitted, now))},
            {u"isNew"_s, !seen.contains(item.Id)},
        });
    }
    // Replaces the old list instead of adding to it. With A and B stored and B and C in the news,
    // C is marked new and B and C are stored.
    m_services.store.Set(kStoredNews, Utility::SerializeObject(ids, true));
    m_building = false;
    emit changed();
    m_hub.UpdateNotice();
}

void NewsPanel::Dismiss(bool silence)
{
    if (!m_building)
        PopupManager::Dismiss(silence);
}
