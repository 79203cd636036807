#pragma once

#include <memory>

class Client;
class QQmlEngine;
class QQuickWindow;

/// A client's window with its own QML engine. It starts hidden, and must go before the client does.
class MainWindow
{
public:
    /// Throws std::runtime_error when the QML cannot be loaded, as when a Qt module is not installed.
    explicit MainWindow(Client& client);
    ~MainWindow();

    QQuickWindow& Window() const { return *m_window; }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
