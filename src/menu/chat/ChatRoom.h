#pragma once

#include "core/Markup.h"
#include "core/Scope.h"
#include "menu/chat/ChatGate.h"
#include "menu/chat/ChatPreview.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/kit/CardList.h"
#include "ui/kit/TextEntry.h"
#include "ui/layers/PopupManager.h"
#include "wire/records/Chat.h"

Q_MOC_INCLUDE("menu/shell/UIController.h")

class Message;
class ReportPopup;
class UIController;
struct Services;

/// The lobby chat's drawer: the public room and the alliance's, kept in memory while the drawer is closed.
/// Every send, text or sticker, passes the one `ChatGate`.
class ChatRoom : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(UIController* hub READ Hub CONSTANT)
    Q_PROPERTY(CardList* publicRows READ PublicRows CONSTANT)
    Q_PROPERTY(CardList* allianceRows READ AllianceRows CONSTANT)
    /// What is typed holds emoji as their codes, the way they are sent; `typed` shows them as emoji, and
    /// `entry.text = typed` takes an edit back.
    Q_PROPERTY(TextEntry* entry READ Entry CONSTANT)
    Q_PROPERTY(QString typed READ Typed NOTIFY typedChanged)
    Q_PROPERTY(bool inAlliance READ InAlliance NOTIFY changed)
    Q_PROPERTY(bool allianceRoom READ IsAllianceRoom NOTIFY changed)
    Q_PROPERTY(QString roomTitle READ RoomTitle NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool locked READ IsLocked NOTIFY changed)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY changed)
    /// Whether a mute counts down; the placeholder says how long.
    Q_PROPERTY(bool muted READ IsMuted NOTIFY changed)
    Q_PROPERTY(bool banned READ IsBanned NOTIFY changed)
    Q_PROPERTY(Markup banLeft READ BanLeft NOTIFY changed)
    Q_PROPERTY(Markup preview READ Preview NOTIFY previewChanged)
    Q_PROPERTY(bool previewShown READ IsPreviewShown NOTIFY previewChanged)
    /// The emoji sheet, in the order that "#n" counts.
    Q_PROPERTY(QStringList emoji READ EmojiSheet CONSTANT)
    /// The player's active stickers, by name.
    Q_PROPERTY(QStringList stickers READ Stickers NOTIFY changed)
    /// The emoji and sticker box, and which of its two groups shows.
    Q_PROPERTY(bool boxShown READ IsBoxShown NOTIFY boxChanged)
    Q_PROPERTY(int boxGroup READ BoxGroup NOTIFY boxChanged)
    /// The message whose report button is offered over its bubble; empty while none.
    Q_PROPERTY(QString offered READ Offered NOTIFY boxChanged)

public:
    static constexpr int kHistory = 40;
    static constexpr int kLongest = 119;
    static constexpr int kPreviewLength = 24;
    static constexpr std::chrono::seconds kPreviewShown{3};

    ChatRoom(UIController& hub, ReportPopup& report);
    ~ChatRoom() override;

    void OpenPanel();
    /// Closes the drawer from code, as when the player is put out of his alliance.
    void ClosePanel(bool silence);
    Q_INVOKABLE void SwitchChatRoomMode();
    /// The send button.
    Q_INVOKABLE void Stm();
    /// A sticker of the box, sent at once.
    Q_INVOKABLE void SendSticker(const QString& name);
    /// A tap on the sheet: its code joins the text being typed.
    Q_INVOKABLE void AddEmoji(int index);
    Q_INVOKABLE void ShowProfile(const QString& tag);
    Q_INVOKABLE void OpenEmojiBox();
    /// A tap beside the box closes it with a click; a tap to type, or a sticker sent, without.
    Q_INVOKABLE void CloseEmojiBox(bool silent = false);
    Q_INVOKABLE void PickBoxGroup(int group);
    /// A tap on another's text offers its report button.
    Q_INVOKABLE void OfferReport(const QString& messageId);
    /// A tap beside the button puts it away with a click; a scroll, without.
    Q_INVOKABLE void DismissReport(bool silent = false);
    Q_INVOKABLE void Report(const QString& messageId);

    UIController* Hub() const { return &m_hub; }
    CardList* PublicRows() { return &m_publicRows; }
    CardList* AllianceRows() { return &m_allianceRows; }
    TextEntry* Entry() { return &m_entry; }
    QString Typed() const;
    bool InAlliance() const;
    bool IsAllianceRoom() const { return m_mode == Enums::ChatRoomMode::Alliance; }
    Enums::ChatRoomMode Mode() const { return m_mode; }
    QString RoomTitle() const;
    bool IsLoading() const { return !m_filled && m_fill.IsPending(); }
    bool IsLocked() const { return !m_gate.IsOpen(); }
    QString Placeholder() const;
    bool IsMuted() const { return m_gate.IsMuted(); }
    bool IsBanned() const { return m_gate.IsBanned(); }
    Markup BanLeft() const { return m_gate.BanLeft(); }
    Markup Preview() const { return m_preview; }
    static QStringList EmojiSheet();
    QStringList Stickers() const;
    bool IsPreviewShown() const { return m_previewShown; }
    bool IsBoxShown() const { return m_boxShown; }
    int BoxGroup() const { return m_boxGroup; }
    QString Offered() const { return m_offered; }
    const QList<Classes::ChatPacket>& History(Enums::ChatRoomMode mode) const;
    const ChatGate& Gate() const { return m_gate; }

    /// One bubble's card, as the view draws it; `room` decides whether the alliance tag shows.
    QVariantMap Card(const Classes::ChatPacket& packet, Enums::ChatRoomMode room) const;

signals:
    void changed();
    void previewChanged();
    /// A new preview replaces the one showing: the bubble starts again from nothing.
    void previewStarted();
    void typedChanged();
    void boxChanged();
    /// One's own message came back into its room: the list shows it, however far back it was scrolled.
    void ownArrived(bool allianceRoom);

private:
    void OnChat(const Message& message, Enums::ChatRoomMode room);
    void Receive(const Classes::ChatPacket& packet);
    void Remove(const QString& messageId);
    void Keep(Classes::ChatPacket packet);
    void Refresh();
    void LeftAlliance();
    void Click();
    const Classes::ChatPacket* Reportable(const QString& messageId) const;
    bool IsBlocked(const QString& tag) const;
    bool IsOwn(const Classes::ChatPacket& packet) const;
    void Send(const QString& text);
    Task<> SendAsStaff(QString title, QString button, QString text);
    Task<> ShowPreview(Classes::ChatPacket packet);

    UIController& m_hub;
    Services& m_services;
    ChatGate m_gate;
    CardList m_publicRows{this};
    CardList m_allianceRows{this};
    TextEntry m_entry;
    QList<Classes::ChatPacket> m_public;
    QList<Classes::ChatPacket> m_alliance;
    Enums::ChatRoomMode m_mode = Enums::ChatRoomMode::Public;
    bool m_filled = false;
    bool m_boxShown = false;
    int m_boxGroup = 0;
    QString m_offered;
    /// The spinner's wait for the recent messages, given up if they never come.
    PendingRequest m_fill;
    /// Messages reported from this drawer: their bubbles offer no second report.
    QSet<QString> m_reported;
    ChatPreview m_previewScreen{*this};
    Markup m_preview;
    bool m_previewShown = false;
    Scope m_previewFlow;
    Scope m_confirm;
};
