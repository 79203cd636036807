import QtQuick
import QtQuick3D
import Vuskhold.Table
import Vuskhold.Ui

// A seated player in the room: the figure, the gun on the table and the light over the seat.
Node {
    id: root

    required property ClassicSeatCtr seat
    required property ClubLight light
    required property RoomGeometry revolver
    required property RoomGeometry beam
    property alias gaze: figure.gaze

    readonly property ClassicPlayerCtr player: seat.player
    readonly property bool upright: player.pose !== ClassicPlayerCtr.Sitting && !player.dead
    readonly property bool armed: player.gun === ClassicPlayerCtr.Armed || firing
    readonly property bool firing: player.gun === ClassicPlayerCtr.Firing
    readonly property color spot: seat.mafiaLight ? Theme.danger : Theme.gold
    property real lit: seat.mafiaLight ? 1 : upright ? 0.55 : 0

    onFiringChanged: if (firing) figure.fire()

    Behavior on lit { NumberAnimation { duration: Theme.normal } }

    ChampionFigure {
        id: figure

        visible: !root.player.dead
        light: root.light
        accent: Qt.vector3d(root.spot.r, root.spot.g * root.spot.g, root.spot.b * root.spot.b).times(0.5 * root.lit * root.lit)
        champion: root.player.champName
        theme: root.player.champTheme
        standing: root.player.pose !== ClassicPlayerCtr.Sitting
        fallen: root.player.pose === ClassicPlayerCtr.Falling
        talking: root.seat.speaker && (standing || root.seat.speaking)
        gesture: root.player.gesture
        aiming: root.armed
        aimAngle: root.player.aimAngle
        rightHand: root.player.rightHand
    }

    ClubModel {
        visible: !root.armed && !root.player.dead
        position: Qt.vector3d(-0.16, RoomLayout.tableHeight, 0.74)
        eulerRotation.y: 140
        scale: Qt.vector3d(0.85, 0.85, 0.85)
        light: root.light
        rimLight: 0.2
        geometry: root.revolver
    }

    VeilModel {
        light: root.light
        tint: root.spot
        strength: root.lit
        geometry: root.beam
    }
}
