pragma ComponentBehavior: Bound

import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

Item {
    id: root

    required property LobbyBridgePanel model

    objectName: "startup"

    StartupBackdrop {
        anchors.fill: parent
        loadingPage: root.model.loadingPage
        revealed: !root.model.splashShown
    }

    GameLogo {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        opacity: root.model.splashShown ? 0 : 1

        // Fades in over a second, a moment after the backdrop begins to settle.
        Behavior on opacity {
            SequentialAnimation {
                PauseAnimation { duration: Theme.paced(600) }
                NumberAnimation { duration: Theme.paced(1000) }
            }
        }
    }

    LoadingBarView {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
        model: root.model.bar
        opacity: root.model.footer === LobbyBridgePanel.Bar ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
    }

    SignInButtons {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 }
        shown: root.model.footer === LobbyBridgePanel.Buttons
        onLoginClicked: root.model.OpenLogin()
        onRegisterClicked: root.model.OpenRegistration()
    }

    Label {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap; rightMargin: Theme.margin }
        text: root.model.version
        size: Theme.fontTiny
        color: Theme.textMuted
    }

    IconButton {
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        objectName: "startup.support"
        visible: root.model.supportShown
        iconName: "chat-bubble"
        text: "پشتیبانی"
        onClicked: root.model.OpenSupport()
    }

    Splash {
        anchors.fill: parent
        opacity: root.model.splashShown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.slow } }
    }
}
