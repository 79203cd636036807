#pragma once

#include "menu/startup/BundleCheck.h"
#include "menu/startup/LoadingBar.h"
#include "menu/startup/LoginForm.h"
#include "menu/startup/LoginRefusal.h"
#include "menu/startup/RegisterForm.h"
#include "ui/Screen.h"
#include "wire/Answers.h"

namespace Classes {
struct CallBackResult;
struct GameSettingsClass;
} // namespace Classes

/// The start-up scene: carries the client from the splash through handshake and sign-in to the bundle check.
class LobbyBridgePanel : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene loader")
    Q_PROPERTY(bool splashShown READ IsSplashShown NOTIFY changed)
    Q_PROPERTY(Footer footer READ CurrentFooter NOTIFY changed)
    Q_PROPERTY(bool supportShown READ IsSupportShown NOTIFY changed)
    Q_PROPERTY(QUrl loadingPage READ LoadingPage NOTIFY changed)
    Q_PROPERTY(QString version READ VersionText CONSTANT)
    Q_PROPERTY(LoadingBar* bar READ Bar CONSTANT)

public:
    /// What stands below the logo.
    enum class Footer { Empty, Bar, Buttons };
    Q_ENUM(Footer)

    explicit LobbyBridgePanel(Services& services);

    /// Shows the splash and connects.
    void StartGame();

    Q_INVOKABLE void OpenLogin() { OpenForm(m_loginForm); }
    Q_INVOKABLE void OpenRegistration() { OpenForm(m_registerForm); }
    Q_INVOKABLE void OpenSupport();

    bool IsSplashShown() const { return m_isSplashShown; }
    Footer CurrentFooter() const { return m_footer; }
    bool IsSupportShown() const { return m_isSupportShown; }
    /// The server's own background, when it is on the device already; otherwise empty.
    QUrl LoadingPage() const { return m_loadingPage; }
    QString VersionText() const;
    LoadingBar* Bar() { return &m_bar; }
    LoginForm& Login() { return m_loginForm; }
    RegisterForm& Registration() { return m_registerForm; }

signals:
    void changed();

private:
    void FollowConnection();
    void OnCheckServer(const Message& message);
    Task<> ResultCheckServer(Classes::CallBackResult verdict, Classes::GameSettingsClass settings);
    Task<> ReplayConnectionSteps();
    Task<bool> PassVersionGate(Classes::GameSettingsClass settings, bool isUpdateForced);
    void StartLogin(Answers::ServerCheck verdict);

    void ResultGetUser(const Classes::CallBackResult& answer);
    Task<> FinishLogin(Answers::LoginWay way);
    /// Fades the bar out and gives the buttons back, then shows `then`'s toast where one is given.
    Task<> RestoreButtons(std::optional<ResultRow<LoginRefusal::Remedy>> then = std::nullopt);

    void OpenForm(SignInForm& form);
    void SetFooter(Footer footer);

    Services& m_services;
    LoadingBar m_bar;
    LoginForm m_loginForm;
    RegisterForm m_registerForm;
    BundleCheck m_bundleCheck;
    Footer m_footer = Footer::Bar;
    QUrl m_loadingPage;
    bool m_isSplashShown = true;
    bool m_isSupportShown = false;
    Scope m_splashTimer;
    Scope m_flow;
};
