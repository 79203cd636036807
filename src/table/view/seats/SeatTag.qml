pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Table
import Vuskhold.Ui

// Everything that is shown of one seated player: name and bubbles over the head, states on the table in front.
Item {
    id: root

    required property ClassicSeatCtr seat
    required property int place
    required property int count
    required property size view
    required property GameState game
    property int badgeOutEasing: Easing.InBack

    readonly property ClassicPlayerCtr player: seat.player
    // Only this client knows its own microphone and speaker.
    readonly property bool own: player.isSelf && !player.dead
    property real standing: player.pose === ClassicPlayerCtr.Standing && !player.dead ? 1 : 0
    readonly property point head: RoomLayout.Project(RoomLayout.BodyPoint(place, count, 2.02, standing), view)
    readonly property point chest: RoomLayout.Project(RoomLayout.BodyPoint(place, count, 1.3, 0), view)
    readonly property point hands: RoomLayout.Project(RoomLayout.BodyPoint(place, count, 0.72, 1.0), view)
    // From -1 at the left end of a full table to 1 at the right. Its ends lean outwards, clear of the faces behind.
    readonly property real side: (2 * place - (count - 1)) / Math.max(count - 1, 9)

    objectName: "seat" + player.position

    Behavior on standing { NumberAnimation { duration: Theme.paced(900); easing.type: Easing.InOutQuad } }

    Repeater {
        model: root.seat.effects

        SeatSpell {
            required property string modelData

            x: root.chest.x
            y: root.chest.y
            name: modelData
        }
    }

    SeatBadge {
        outEasing: root.badgeOutEasing
        objectName: root.objectName + ".dead"
        x: root.chest.x - width / 2
        y: root.chest.y - height / 2 - 14
        size: 84
        shown: root.player.dead
        iconName: "death-skull"
        tone: Theme.grey
    }

    Row {
        x: root.hands.x - width / 2
        y: root.hands.y - 22
        spacing: -4

        SeatBadge {
            outEasing: root.badgeOutEasing
            objectName: root.objectName + ".disconnect"
            shown: root.player.disconnected
            iconName: "unplugged"
            tone: Theme.red
        }
        SeatBadge {
            outEasing: root.badgeOutEasing
            objectName: root.objectName + ".noMicrophone"
            shown: root.own && root.game.micMissing
            iconName: "mic-off"
            tone: Theme.grey
        }
        SeatBadge {
            outEasing: root.badgeOutEasing
            objectName: root.objectName + ".noSpeaker"
            shown: root.own && root.game.speakerMissing
            iconName: "speaker-off"
            tone: Theme.grey
        }
        SeatBadge {
            outEasing: root.badgeOutEasing
            objectName: root.objectName + ".silence"
            shown: root.seat.silence
            iconName: "mic-off"
            tone: Theme.purple
        }
        SeatBadge {
            outEasing: root.badgeOutEasing
            objectName: root.objectName + ".voted"
            shown: root.seat.voted
            iconName: "check"
            tone: Theme.success
        }
        // The stand's mark goes as the panels do, whatever the table's other badges do.
        SeatBadge {
            outEasing: Easing.InBack
            objectName: root.objectName + ".defence"
            shown: root.seat.defence
            iconName: "scales"
            tone: Theme.amber
        }
        SeatBadge {
            outEasing: root.badgeOutEasing
            objectName: root.objectName + ".gun"
            shown: root.seat.gunUp
            iconName: "revolver"
            tone: Theme.velvet
        }
        SeatBadge {
            outEasing: root.badgeOutEasing
            objectName: root.objectName + ".skip"
            shown: root.seat.skip
            iconName: "previous-button"
            tone: Theme.blue
        }
    }

    RolePlate {
        objectName: root.objectName + ".role"
        x: root.hands.x - width / 2
        y: root.hands.y - height / 2 + 4
        seat: root.seat
    }

    NamePlate {
        id: plate

        objectName: root.objectName + ".name"
        x: root.head.x - width / 2 + (34 + 26 * root.standing) * root.side * Math.abs(root.side)
        y: root.head.y - height
        text: root.player.name
        number: root.player.position
        own: root.player.isSelf
        teammate: root.player.teammate
        dead: root.player.dead
        speaker: root.seat.speaker
        speaking: root.seat.speaking
        muted: root.own && (root.game.micMuted || root.game.micMissing)
        onClicked: root.seat.OpenUserInfoPanel()
    }

    Row {
        x: plate.x + (plate.width - width) / 2
        y: plate.y - 84
        spacing: -10

        SeatBubble {
            outEasing: root.badgeOutEasing
            objectName: root.objectName + ".challenge"
            shown: root.seat.requestedChallenge
            reaction: "Sitting Challenge"
            inviting: root.seat.challengeAcceptable
            confirmed: root.seat.confirmedChallenge
            onTapped: root.seat.AcceptChallenge()
        }
        SeatBubble {
            id: reactionBubble

            outEasing: root.badgeOutEasing
            objectName: root.objectName + ".reaction"
            shown: root.player.reaction !== ""
            reaction: root.player.reaction

            // A new reaction springs up from nothing, even over one that is still showing.
            Connections {
                target: root.player

                function onReactionChanged() {
                    if (root.player.reaction !== "")
                        reactionBubble.restart();
                }
            }
        }
    }
}
