/*
 * Bundles references to the run's services so that they can be handed over as one object.
 * References cannot be reseated, so each must be bound when a Services is made, in the order of
 * declaration, and a copy refers to the same objects. The forward declarations are enough here;
 * code that uses a service includes its header.
 */
#pragma once

class Assets;
class Authorization;
class BundleStore;
class CPrefs;
class Clock;
class DataSound;
class ErrorPanel;
class ErrorPopup;
class Graphics;
class LayerStack;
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
struct Audio;
struct Settings;

/// The services that live for the whole run, as the scenes receive them. Client owns them all.
struct Services
{
    const Settings& settings;
    Clock& clock;
    Random& random;
    Platform& platform;
    Preferences& preferences;
    CPrefs& store;

    Router& router;
    Authorization& connection;
    PlayerInfo& player;
    Schedules& schedules;
    LocalNotifications& notifications;
    SceneLoader& scenes;

    BundleStore& bundles;
    Assets& assets;
    Audio& audio;
    DataSound& sounds;
    VoiceManager& voice;

    LayerStack& layers;
    ToastController& toasts;
    ErrorPopup& errorPopup;
    ErrorPanel& errorPanel;
    WaitingController& waiting;
    PanelSceneLoading& sceneLoading;
    Graphics& graphics;
};
