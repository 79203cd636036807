#pragma once

#include "menu/shell/MenuScreen.h"
#include "ui/kit/TextEntry.h"
#include "ui/layers/PopupManager.h"
#include "ui/profile/ReportCategory.h"

class UIController;
struct Services;

/// The form that reports a player to the moderators, from his profile or for a message of the chat: a category,
/// and for "Others" an explanation. Staff at work get the ban form for a chat message instead: what to do with it,
/// and for how many minutes.
class ReportPopup : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QList<ReportCategory> categories READ Categories CONSTANT)
    Q_PROPERTY(TextEntry* details READ Details CONSTANT)
    Q_PROPERTY(QString category READ Category NOTIFY changed)
    Q_PROPERTY(BottomCase bottomCase READ ShownCase NOTIFY changed)
    Q_PROPERTY(bool canSend READ CanSend NOTIFY changed)
    Q_PROPERTY(bool banForm READ IsBanForm NOTIFY changed)
    Q_PROPERTY(QList<ReportCategory> banOptions READ BanOptions CONSTANT)
    /// Minutes; empty lets the server choose by the earlier bans.
    Q_PROPERTY(TextEntry* banTime READ BanTime CONSTANT)
    Q_PROPERTY(bool banTimeEnabled READ IsBanTimeEnabled NOTIFY changed)
    /// The name of the one reported.
    Q_PROPERTY(QString subjectName READ SubjectName NOTIFY changed)

public:
    /// What the lower part of the form shows; nothing while one case fades out for the next.
    enum class BottomCase { Nothing, Plain, Others };
    Q_ENUM(BottomCase)

    explicit ReportPopup(UIController& hub);
    ~ReportPopup() override;

    /// Starts from an empty form.
    void OpenPanel(const ReportSubject& subject);

    /// Ignored while the lower part changes.
    Q_INVOKABLE void SelectCategory(const QString& key);
    Q_INVOKABLE void SendReport();
    /// The ban form's choice and send.
    Q_INVOKABLE void SelectBanOption(const QString& key);
    Q_INVOKABLE void SendBrd();

    /// Removes the message only, and so takes no time.
    static inline const QString kDeleteMessage = QStringLiteral("DeleteMessage");
    static QList<ReportCategory> BanOptions();

    /// Those that make sense away from a table: no role to name here.
    static QList<ReportCategory> Categories();
    TextEntry* Details() { return &m_details; }
    const QString& Category() const { return m_category; }
    BottomCase ShownCase() const { return m_shownCase; }
    bool CanSend() const { return !m_category.isEmpty() && !m_isSent; }
    bool IsBanForm() const { return m_isBanForm; }
    TextEntry* BanTime() { return &m_banTime; }
    bool IsBanTimeEnabled() const { return m_category != kDeleteMessage; }
    QString SubjectName() const { return m_subject.name; }

signals:
    void changed();
    /// A report went out: the chat keeps its message from being reported again.
    void sent(const ReportSubject& subject);

private:
    void ShowCase(BottomCase shown);

    Services& m_services;
    ReportSubject m_subject;
    TextEntry m_details;
    TextEntry m_banTime;
    QString m_category;
    bool m_isBanForm = false;
    BottomCase m_shownCase = BottomCase::Plain;
    bool m_isSent = false;
};
