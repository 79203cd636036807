import QtQuick
import QtQuick.Templates as T
import Vuskhold.Ui

// Anything that can be tapped: dips under the finger and springs back. It has no look of its own.
// A button that is not `interactable` still dips, but sends nothing; one that is not `enabled` is off altogether,
// as where its screen has not registered.
T.AbstractButton {
    id: root

    // How it comes back from the dip.
    enum Release { Smooth, Elastic, Back }

    // Silent unless set, since most models play their own sound.
    property string sound
    property int release: ButtonBase.Elastic
    property bool interactable: true
    // Taps would be heeded: the looks follow this.
    readonly property bool usable: enabled && interactable

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.name: text
    onClicked: Kit.Play(sound)

    // Only over what can be tapped.
    HoverHandler { enabled: root.usable; cursorShape: Qt.PointingHandCursor }

    // Holds the press of a button that is not interactable, above its contents, so that no click follows it.
    MouseArea {
        id: held

        anchors.fill: parent
        z: 1000
        enabled: !root.interactable
        visible: enabled
    }

    states: State {
        name: "down"
        when: root.down || held.pressed

        PropertyChanges { root.scale: 0.95 }
    }
    transitions: [
        Transition {
            to: "down"

            NumberAnimation { property: "scale"; duration: 100; easing.type: Easing.OutCubic }
        },
        Transition {
            from: "down"

            NumberAnimation {
                property: "scale"
                duration: root.release === ButtonBase.Elastic ? 400 : 250
                easing.type: root.release === ButtonBase.Elastic ? Easing.OutElastic
                           : root.release === ButtonBase.Back ? Easing.OutBack : Easing.OutCubic
            }
        }
    ]
}
