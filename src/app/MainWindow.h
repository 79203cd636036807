#pragma once

#include <memory>

class Client;
class QQmlEngine;
class QQuickWindow;

/// A client's window with its own QML engine. It must go before the client does.
class MainWindow
{
public:
    /// A hidden window in the colour that the splash begins with. It needs no client, so it can be shown first.
    static std::unique_ptr<QQuickWindow> Blank();
    /// The blank window on screen, once its first frame is, or after half a second if the desktop keeps it hidden.
    /// That frame tells the graphics what draws them before any scene does.
    static std::unique_ptr<QQuickWindow> Opened();

    /// Throws std::runtime_error when the QML cannot be loaded, as when a Qt module is not installed.
    MainWindow(Client& client, std::unique_ptr<QQuickWindow> blank);
    explicit MainWindow(Client& client);
    ~MainWindow();

    QQuickWindow& Window() const { return *m_window; }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
