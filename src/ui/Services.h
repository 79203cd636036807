#pragma once

class Assets;
class Authorization;
class CPrefs;
class Clock;
class DataSound;
class ErrorPanel;
class ErrorPopup;
class Http;
class KeySets;
class LocalNotifications;
class PanelSceneLoading;
class Platform;
class PlayerInfo;
class Preferences;
class Random;
class Router;
class SceneLoader;
class Schedules;
class ToastController;
class VoiceManager;
class WaitingController;
struct Settings;

/// The services that live for the whole run, as the scenes receive them. Client owns them all.
struct Services
{
    const Settings& settings;
    Clock& clock;
    Random& random;
    Platform& platform;
    Http& http;
    Preferences& preferences;
    CPrefs& store;
    KeySets& keys;

    Router& router;
    Authorization& connection;
    PlayerInfo& player;
    Schedules& schedules;
    LocalNotifications& notifications;
    SceneLoader& scenes;

    Assets& assets;
    DataSound& sounds;
    VoiceManager& voice;

    ToastController& toasts;
    ErrorPopup& errorPopup;
    ErrorPanel& errorPanel;
    WaitingController& waiting;
    PanelSceneLoading& sceneLoading;
};
