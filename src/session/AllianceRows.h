#pragma once

class PlayerInfo;
class QObject;
class Router;
class SceneLoader;

/// Registers the rows that keep the player's alliance up to date, whatever screen is open.
void RegisterAllianceRows(Router& router, const QObject& owner, PlayerInfo& player, const SceneLoader& scenes);
