/*
 * Keeps the state of the loading cover. Opening and loading tips are separate steps, so the cover
 * can show its message before it has tips, and closing drops the tips. One shared signal refreshes
 * the whole view.
 */
#include "ui/feedback/PanelSceneLoading.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "core/Random.h"

PanelSceneLoading::PanelSceneLoading(Assets& assets, DataSound& sound, Random& random, QObject* parent)
    : QObject(parent)
    , m_assets(assets)
    , m_sound(sound)
    , m_random(random)
{
}

void PanelSceneLoading::Open(const QString& message)
{
    m_message = message;
    m_active = true;
    emit changed();
}

void PanelSceneLoading::Setup(const QString& scenario)
{
    m_tips = LoadTips(m_assets, scenario) + LoadTips(m_assets, u"Common"_s);
    m_selectedTip = m_random.Below(m_tips.size());
    emit changed();
}

void PanelSceneLoading::Close()
{
    m_active = false;
    m_tips.clear();
    m_selectedTip = 0;
    emit changed();
}

QList<bool> PanelSceneLoading::TipMarks() const
{
    QList<bool> marks(m_tips.size(), false);
    if (m_selectedTip < marks.size())
        marks[m_selectedTip] = true;
    return marks;
}

void PanelSceneLoading::Turn(int step)
{
    // Also keeps the modulo below from dividing by zero.
    if (m_tips.isEmpty())
        return;
    m_sound.PlaySound(DataSound::ButtonClick);
    // The added count keeps the sum from going negative: with 5 tips, back from 0 gives (0 - 1 +
    // 5) % 5 = 4.
    m_selectedTip = (m_selectedTip + step + TipCount()) % TipCount();
    emit changed();
}
