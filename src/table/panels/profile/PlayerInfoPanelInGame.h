#pragma once

#include "table/panels/profile/ReportInGame.h"
#include "ui/profile/ProfileFigures.h"
#include "ui/profile/RelationButtons.h"

#include <QHash>

class Authorization;
class TableContext;
class TableLink;

/// The profile that a tap on a name plate opens, with the ways to befriend, block and report its player.
class PlayerInfoPanelInGame : public TablePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(ProfileFigures* figures READ Figures CONSTANT)
    Q_PROPERTY(RelationButtons* relations READ Relations CONSTANT)
    Q_PROPERTY(ReportInGame* reportPanel READ ReportPanel CONSTANT)

public:
    explicit PlayerInfoPanelInGame(TableContext& table);
    ~PlayerInfoPanelInGame() override;

    /// Another player's record is asked for once in a game; the page opens when it is there.
    void OpenPanel(const QString& userTag);
    Q_INVOKABLE void OpenReport();

    ProfileFigures* Figures() { return &m_figures; }
    RelationButtons* Relations() { return &m_relations; }
    ReportInGame* ReportPanel() { return &m_reportPanel; }

private:
    void SetupPageSelf();
    void SetupPageOthers(const Classes::OtherUserInfo& userData);

    TableLink& m_link;
    Authorization& m_connection;
    QHash<QString, Classes::OtherUserInfo> m_allOtherUsersInfo;
    ProfileFigures m_figures;
    RelationButtons m_relations;
    ReportInGame m_reportPanel;
};
