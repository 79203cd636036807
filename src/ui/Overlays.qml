pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Ui

// Everything that lies over the scene, bottom first, and the back key.
Item {
    id: root

    required property Shell shell
    // For a scene whose upper half must stay in view.
    property bool lowToasts

    anchors.fill: parent

    Binding { target: Kit; property: "shell"; value: root.shell }

    Shortcut {
        sequences: ["Escape", "Back"]
        autoRepeat: false
        onActivated: root.shell.Back()
    }

    ScreenStack { screens: root.shell.layers.drawn }
    ScreenStack { screens: root.shell.layers.floating }

    // Repeaters, because the Loader of Qt 6.4 cannot instantiate a bound component.
    Repeater {
        model: root.shell.loading.active ? 1 : 0

        LoadingView { model: root.shell.loading }
    }

    ErrorPopupView { model: root.shell.errorPopup }
    WaitingView { model: root.shell.waiting }

    Repeater {
        model: root.shell.errorPanel.active ? 1 : 0

        ErrorPanelView { model: root.shell.errorPanel }
    }

    ToastView { model: root.shell.toasts; low: root.lowToasts }
}
