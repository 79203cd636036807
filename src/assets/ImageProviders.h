#pragma once

class Assets;
class QobCore;
class QQmlEngine;

/// Registers the embedded Vazirmatn faces and makes them the application's font.
/// Needs a QGuiApplication; calling it again does nothing.
void InstallFonts();

/// Installs the fonts and the `icon`, `asset`, `texture` and `profile` image providers.
/// `assets` and `remote` must outlive the engine.
void InstallImageProviders(QQmlEngine& engine, const Assets& assets, QobCore& remote);
