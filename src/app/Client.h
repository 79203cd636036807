#pragma once

#include "net/TransportPolicy.h"
#include "ui/Screen.h"
#include "ui/Services.h"
#include "voice/VoiceBackend.h"

#include <memory>

class AudioOutput;
class HubChannel;
class Http;
class KeySets;
class QobCore;
class QQmlEngine;
class Shell;

/// One whole game client without its window: builds every service and wires them together.
class Client : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by main()")
    Q_MOC_INCLUDE("ui/Shell.h")
    Q_PROPERTY(Screen* scene READ Scene NOTIFY sceneChanged)
    Q_PROPERTY(Shell* shell READ GetShell CONSTANT)

public:
    /// All that touches the world outside. Each part must outlive the client.
    struct Parts
    {
        const Settings& settings;
        Clock& clock;
        /// For time-outs on real sockets.
        Clock& networkClock;
        Random& random;
        Platform& platform;
        Http& http;
        HubChannel& hub;
        AudioOutput& audioOutput;
        Voice::BackendFactory voiceBackends;
        /// What the hub may send the player's browser to: the one that `http`, `hub` and the voice are held to.
        TransportPolicy policy = {};
    };

    explicit Client(const Parts& parts);
    ~Client() override;

    /// Shows the start-up scene and connects.
    void Start();
    /// Gives an engine the fonts and pictures that the views ask for. The client must outlive it.
    void Equip(QQmlEngine& engine);

    Services& GetServices();
    /// What the session and the picture providers use, which no scene reaches: for tests.
    KeySets& Keys();
    QobCore& RemoteImages();
    /// Null before Start() and for a moment between two scenes.
    Screen* Scene() const;
    Shell* GetShell();

signals:
    void sceneChanged();

private:
    struct Graph;
    const std::unique_ptr<Graph> m_graph;
};
