pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Ui

// A spell over a seat: a glow, a sign and rising sparks about the item's origin.
Item {
    id: root

    required property string name
    readonly property var looks: ({
        "citizenDoctorSpell": { "icon": "health-normal", "tone": Theme.success },
        "mafiaDoctorSpell": { "icon": "syringe", "tone": Theme.danger },
        "psychiatristSpell": { "icon": "psychic-waves", "tone": Qt.lighter(Theme.purple, 1.5) },
        "deadSpell": { "icon": "raven", "tone": Theme.moon }
    })
    readonly property var look: looks[name] ?? { "icon": "sparkles", "tone": Theme.gold }
    property real phase

    objectName: name

    NumberAnimation on scale { from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    NumberAnimation on phase { from: 0; to: 1; duration: 2400; loops: Animation.Infinite }

    Glow {
        anchors.centerIn: parent
        width: 280
        height: 340
        color: root.look.tone
        opacity: 0.6
    }

    Rays {
        anchors.centerIn: parent
        width: 300
        height: width
        color: root.look.tone
    }

    Repeater {
        model: 10

        Stud {
            required property int index
            readonly property real rise: (root.phase + index / 10) % 1

            x: 62 * Math.sin(index * 2.4 + rise * 3)
            y: 60 - 190 * rise
            width: 6 + index % 3 * 3
            color: root.look.tone
            opacity: Math.sin(rise * Math.PI)
        }
    }

    Emblem {
        x: -width / 2
        y: 6 + 5 * Math.sin(2 * Math.PI * root.phase)
        size: 74
        iconName: root.look.icon
        tone: root.look.tone
    }
}
