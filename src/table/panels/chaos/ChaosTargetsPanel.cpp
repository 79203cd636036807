/*
 * Fills the board from a list of choosers and reveals it over time. Both public ways of showing it
 * lead to Show, which resets the parallel lists, opens the panel and starts two flows in
 * m_entrance: the lines appear one by one, the arrows after a fixed delay. SelectTarget finds its
 * line by tag and can fill it at any point of this.
 */
#include "table/panels/chaos/ChaosTargetsPanel.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableModels.h"
#include "ui/Screen.h"

ChaosTargetsPanel::ChaosTargetsPanel(TableModels& table)
    : TablePanel(table.clock, Screen::ViewAt(u"table/panels/chaos/ChaosTargetsView.qml"))
    , m_table(table)
{
}

ClassicPlayerCtr* ChaosTargetsPanel::PlayerAt(int seat) const
{
    return m_table.seating.AtPosition(seat);
}

void ChaosTargetsPanel::ShowCtPanel(const QList<Classes::PlayerInChaos>& players)
{
    Show(players, 2s);
}

void ChaosTargetsPanel::ShowFinalCtPanel(const ClassicPlayerCtr& finalPlayer)
{
    Classes::PlayerInChaos selector;
    selector.Tag = finalPlayer.Tag();
    selector.Position = finalPlayer.Position();
    Show({selector}, 1500ms);
}

void ChaosTargetsPanel::SelectTarget(const QString& tagSelector, int posTarget)
{
    if (const qsizetype line = m_tags.indexOf(tagSelector); line >= 0) {
        m_targets[line] = posTarget;
        emit changed();
    }
}

void ChaosTargetsPanel::OnClosing()
{
    m_entrance.Clear();
}

void ChaosTargetsPanel::Show(const QList<Classes::PlayerInChaos>& players, std::chrono::milliseconds arrowsAfter)
{
    if (m_table.game.AreControlsCleared())
        return;

    m_tags.clear();
    m_choosers.clear();
    for (const Classes::PlayerInChaos& player : players) {
        m_tags.append(player.Tag);
        m_choosers.append(player.Position);
    }
    // Resizes the list as well, so that each line has a target, with 0 for a seat not yet chosen.
    m_targets.fill(0, players.size());
    m_linesShown = 0;
    m_areArrowsShown = false;
    emit changed();
    emit rebuilt();
    Open();

    m_entrance.Restart(ShowLines());
    // Added after Restart, which would otherwise drop it. Three lines stand at 500, 1000 and 1500
    // ms, and with a delay of 2 s the arrows follow at 2000 ms.
    m_table.clock.After(m_entrance, arrowsAfter, [this] {
        m_areArrowsShown = true;
        emit changed();
    });
}

Task<> ChaosTargetsPanel::ShowLines()
{
    while (m_linesShown < m_choosers.size()) {
        co_await m_table.clock.Wait(500ms);
        m_table.sounds.PlaySound(DataSound::ShowItem);
        ++m_linesShown;
        emit changed();
    }
}
