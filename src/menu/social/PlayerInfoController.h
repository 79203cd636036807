#pragma once

#include "menu/social/RenameController.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PopupManager.h"
#include "ui/profile/ProfileFigures.h"
#include "ui/profile/RelationButtons.h"

class Purchase;
class ReportPopup;
class UIController;
struct Services;

/// Anyone's profile page in the menu: the player's own, or another's with the ways to befriend, block and report.
class PlayerInfoController : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(ProfileFigures* figures READ Figures CONSTANT)
    Q_PROPERTY(RelationButtons* relations READ Relations CONSTANT)
    Q_PROPERTY(bool reporting READ IsReporting NOTIFY reportingChanged)
    Q_PROPERTY(RenameController* rename READ Rename CONSTANT)
    Q_PROPERTY(bool avatarsAvailable READ AreAvatarsAvailable CONSTANT)

public:
    PlayerInfoController(UIController& hub, ReportPopup& report, Purchase& purchase);
    ~PlayerInfoController() override;

    /// The own tag shows the own page at once. Another's page is served from what was kept when he is the player
    /// whose page was filled last; otherwise it is asked of the server and opens on the answer.
    void OpenPanel(const QString& userTag);
    /// Another's bare avatar was tapped: his page is asked of the server whatever was kept.
    void OpenByAvatar(const QString& userTag);

    Q_INVOKABLE void OpenReport();
    Q_INVOKABLE void ActionCopyUname();
    Q_INVOKABLE void ActionCopyUserTag();
    /// On the own page: the rename form, and the picture picker.
    Q_INVOKABLE void OpenRename();
    Q_INVOKABLE void OpenAvatars();

    ProfileFigures* Figures() { return &m_figures; }
    RelationButtons* Relations() { return &m_relations; }
    RenameController* Rename() { return &m_rename; }
    bool AreAvatarsAvailable() const;
    bool IsReporting() const;

signals:
    void reportingChanged();

private:
    void AskFor(const QString& userTag, const QString& waiting);
    void SetupPageSelf();
    void SetupPageOthers(const Classes::OtherUserInfo& userData);
    bool IsPreparing() const;
    bool IsAsked(const QString& userTag) const;

    UIController& m_hub;
    Services& m_services;
    ReportPopup& m_report;
    ProfileFigures m_figures;
    RelationButtons m_relations;
    RenameController m_rename;
    PendingRequest m_request;
    QString m_askedTag;
    /// The player whose page was filled last, and his record, which serves that page again without asking.
    QString m_keptTag;
    Classes::OtherUserInfo m_kept;
};
