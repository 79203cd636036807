pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Ui

// Everything that lies over the scene, bottom first, and the back key.
Item {
    id: root

    required property Shell shell

    anchors.fill: parent

    Binding { target: Kit; property: "shell"; value: root.shell }

    Shortcut {
        sequences: ["Escape", "Back"]
        autoRepeat: false
        onActivated: root.shell.Back()
    }

    ScreenStack { screens: root.shell.layers.drawn }
    ScreenStack { screens: root.shell.layers.floating }

    Loader {
        anchors.fill: parent
        active: root.shell.loading.active
        sourceComponent: LoadingView { model: root.shell.loading }
    }

    ErrorPopupView { model: root.shell.errorPopup }
    WaitingView { model: root.shell.waiting }

    Loader {
        anchors.fill: parent
        active: root.shell.errorPanel.active
        sourceComponent: ErrorPanelView { model: root.shell.errorPanel }
    }

    ToastView { model: root.shell.toasts }
}
