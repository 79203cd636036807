import QtQuick
import QtQuick3D
import Vuskhold.Assets
import Vuskhold.Ui

// A champion in a 3D view: about 1.9 metres tall, standing on the node's origin and facing +z.
// Seated, the figure sinks back by 0.2 m and lays its hands on a table 0.76 m high.
Node {
    id: root

    required property ClubLight light
    property string champion
    property string theme
    // 1 suits a figure among many, 2.5 one that fills the screen.
    property real detail: 1
    property vector3d accent: Qt.vector3d(0, 0, 0)

    property bool standing: true
    property bool talking: false
    property bool fallen: false
    // The reaction being acted, such as "Sitting Like".
    property string gesture
    // Degrees to the figure's left.
    property real gaze: 0
    property bool aiming: false
    property real aimAngle: 0
    property bool rightHand: true
    // Without it a resting figure only glances about now and then, and its view is seldom redrawn.
    property bool breathing: false

    property real standingShare: standing ? 1 : 0
    property real fallenShare: fallen ? 1 : 0
    property real glance: 0
    readonly property url bundleModel: Kit.AssetFile(Art.ChampionModel(champion, theme))
    readonly property bool acting: talking || gesture !== ""
    readonly property Ambience ambience: Kit.ambience
    // A breathing figure glances about in the steps of the ambience: a new look and a blink every four seconds.
    readonly property real ambientTime: breathing ? ambience?.time ?? 0 : 0
    readonly property int glances: Math.floor(ambientTime / 4)
    readonly property real sinceGlance: ambientTime - glances * 4
    readonly property real ambientGlance: {
        const turned = Math.min(1, sinceGlance / 0.5)
        return glanceAt(glances - 1) + (glanceAt(glances) - glanceAt(glances - 1)) * turned * turned * (3 - 2 * turned)
    }

    function glanceAt(glance: int): real {
        const noise = Math.sin(glance * 78.233) * 43758.5453
        return 28 * (noise - Math.floor(noise) - 0.5)
    }

    function fire() {
        recoil.restart()
    }

    onGestureChanged: if (gesture) body.gesture = gesture

    Behavior on standingShare { NumberAnimation { duration: Theme.paced(900); easing.type: Easing.InOutQuad } }
    Behavior on fallenShare {
        enabled: root.fallenShare < 1
        NumberAnimation { duration: Theme.paced(2200) }
    }

    ClubModel {
        visible: !(bundle.item as ChampionBundle)?.ready
        light: root.light
        accent: root.accent

        geometry: ChampionGeometry {
            id: body

            champion: root.champion
            theme: root.theme
            detail: root.detail
            standing: root.standingShare
            fallen: root.fallenShare
            talking: root.talking ? 1 : 0
            gesturing: root.gesture ? 1 : 0
            aiming: root.aiming ? 1 : 0
            aimAngle: root.aimAngle
            rightHand: root.rightHand
            gaze: root.gaze + (root.breathing ? root.ambientGlance : root.glance)
            Component.onCompleted: gesture = root.gesture

            Behavior on talking { NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutQuad } }
            Behavior on gesturing { NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutQuad } }
            Behavior on aiming { NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutQuad } }
            Behavior on gaze {
                enabled: !root.breathing
                NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutQuad }
            }
        }
    }

    Loader3D {
        id: bundle

        active: String(root.bundleModel) !== ""
        y: -0.32 * (1 - root.standingShare)
        z: -0.2 * (1 - root.standingShare)
        eulerRotation: Qt.vector3d(-80 * root.fallenShare, body.aiming * root.aimAngle * (root.rightHand ? -1 : 1), 0)
        // Loaded by name, so that the importers stay out of memory until a bundle needs them.
        source: "ChampionBundle.qml"
    }

    Binding {
        target: bundle.item
        property: "source"
        value: root.bundleModel
    }

    // Every repeated movement fits a whole number of times into eight seconds. Acting runs at the full rate of
    // frames; breathing alone steps with the screen's ambience, which rests when the player does.
    NumberAnimation {
        running: root.visible && root.acting
        loops: Animation.Infinite
        target: body
        property: "time"
        from: 0
        to: from + 8
        duration: 8000
        onRunningChanged: if (!running) from = body.time % 8
    }

    Binding {
        when: root.visible && root.breathing && !root.acting && root.ambience !== null
        target: body
        property: "time"
        value: (root.ambience?.time ?? 0) % 8
        restoreMode: Binding.RestoreNone
    }

    Binding {
        when: root.breathing
        target: body
        property: "blinking"
        value: root.sinceGlance < 0.15 ? 1 : 0
    }

    NumberAnimation {
        id: recoil

        target: body
        property: "firing"
        from: 1
        to: 0
        duration: Theme.paced(550)
    }

    SequentialAnimation {
        id: blink

        NumberAnimation { target: body; property: "blinking"; to: 1; duration: 80 }
        NumberAnimation { target: body; property: "blinking"; to: 0; duration: 120 }
    }

    Timer {
        running: root.visible && !root.fallen && !root.breathing
        repeat: true
        interval: (root.breathing ? 2500 : 8000) * (1 + Math.random())
        onTriggered: {
            root.glance = 28 * (Math.random() - 0.5)
            blink.restart()
        }
    }
}
