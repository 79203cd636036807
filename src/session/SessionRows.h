#pragma once

#include "core/Scope.h"

#include <QAnyStringView>
#include <QObject>

class Authorization;
class Clock;
class KeySets;
class Message;
class Platform;
class PlayerInfo;
class Router;
class SceneLoader;
class Schedules;

/// The part of every server message that belongs to the client's own state: key sets, account,
/// catalogues, friendships and alliance. Built before any feature, so that its rows run first.
class SessionRows : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        Clock& clock;
        Platform& platform;
        KeySets& keys;
        Router& router;
        Authorization& connection;
        PlayerInfo& player;
        Schedules& schedules;
        const SceneLoader& scenes;
    };

    explicit SessionRows(const Parts& parts);

    /// Whether this verdict of the handshake comes without the System key set and the image addresses.
    static bool IsRefusal(const QString& checkServerResult);

signals:
    /// The account and the catalogues of a successful login are in place.
    void signedIn();

private:
    void On(QAnyStringView target, void (SessionRows::*row)(const Message&));
    void RegisterAccountRows();
    void RegisterGameKeyRows();

    void ApplyAccount(const Message& message, int index);
    void OnCheckServer(const Message& message);
    void OnGetUser(const Message& message);
    void OnBundlesData(const Message& message);
    void OnGuides(const Message& message);
    void OnNewLetter(const Message& message);
    void OnFriendshipsChanged(const Message& message);
    Task<> CheckNtfWithTimeOut();

    Parts m_parts;
    Scope m_pushTokenWait;
};
