pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Particles
import Vuskhold.Menu
import Vuskhold.Ui

// The tour over the screen: a dim with a round hole that flies to each step's target, a ring that pulses on it,
// the hand, a burst of sparks on arrival, and the step's words in a box beside the hole or in the guide's bubble.
LayerView {
    id: root

    required property Tutorial model

    // The target's centre and size, in this item's space; the screen's centre and nothing without one.
    property point goal: Qt.point(width / 2, height / 2)
    property size goalSize: Qt.size(0, 0)
    readonly property bool spotted: model.target !== null
    // While the next step waits out its delay, the hole stays where it was, as large as it was.
    readonly property bool waiting: model.step >= 0 && !model.showing && !model.fadingOut
    property size keptHole: Qt.size(0, 0)
    // The target of the step on screen, which the hole flies to; null while none is.
    readonly property Item spot: model.showing ? model.target : null
    // Paced seconds at which the spot was shown, and the way the hole set off to it.
    property real shownAt: -1
    property real streakTurn: 0
    readonly property bool streaking: spotted && model.IsStreaking(time - shownAt)
    // The hole fits the target with a margin, after a first streak along its way; it opens past every edge as the
    // tour ends.
    readonly property size holeGoal: model.fadingOut ? Qt.size(7000, 7000)
                                   : spotted ? model.HoleSize(goalSize, time - shownAt)
                                   : waiting ? keptHole
                                             : Qt.size(0, 0)
    // The streak's length lies along the way; a half turn is the same streak, so the least turn is taken.
    readonly property real holeTurn: streaking ? streakTurn : 0

    // Spring states, moved by `tick`: value and velocity on each axis.
    property real holeX: width / 2
    property real holeY: height + 200
    property real holeW: 0
    property real holeH: 0
    property real boxX: width / 2
    property real boxY: height / 2
    property real handX: width / 2
    property real handY: height + 200
    property var velocity: ({ holeX: 0, holeY: 0, holeW: 0, holeH: 0, boxX: 0, boxY: 0, handX: 0, handY: 0 })
    // Paced seconds, for the breathing of the hole and the ring.
    property real time: 0
    property bool arrived: false
    // The hole's flight to the spot: where and when it set off, -1 before the first. The breathing and the ring's
    // pulse count from the same moment, and the breathing starts from the size the hole has then.
    property point moveFrom: Qt.point(holeX, holeY)
    property real moveAt: -1
    property size breathFrom: Qt.size(0, 0)
    readonly property real flight: 0.5
    readonly property real breathDelay: 0.7
    readonly property real breathLength: 2
    readonly property real breathGrowth: 50
    readonly property real pulseScale: 1.2

    readonly property size boxSize: Qt.size(box.width, box.height)
    readonly property point boxGoal: boxPlacement()
    readonly property var hand: handPlacement()

    // On the line from the screen's centre to the target, on the centre's side and clear of the ring and the hand,
    // or past the centre when the target is near it; where the screen's edge pushes it back over them, beside the
    // target on the side that leaves it nearest the centre. Room is kept for the close button that stands out of
    // its corner.
    function boxPlacement(): point {
        const cx = width / 2, cy = height / 2
        if (!spotted || model.fadingOut)
            return model.fadingOut ? Qt.point(width + boxSize.width, -boxSize.height) : Qt.point(cx, cy)
        const gap = Theme.gap
        // The ring breathes and pulses a little past the hole.
        const ringW = (Math.max(goalSize.width, holeGoal.width) + breathGrowth + 14) * pulseScale
        const ringH = (Math.max(goalSize.height, holeGoal.height) + breathGrowth + 14) * pulseScale
        const handHalf = handIcon.size / 2
        const clear = {
            left: Math.min(goal.x - ringW / 2, hand.x - handHalf) - gap,
            right: Math.max(goal.x + ringW / 2, hand.x + handHalf) + gap,
            top: Math.min(goal.y - ringH / 2, hand.y - handHalf) - gap,
            bottom: Math.max(goal.y + ringH / 2, hand.y + handHalf) + gap
        }
        // The close button stands out of a top corner.
        const overhang = -closeButton.anchors.margins
        const halfW = boxSize.width / 2 + overhang, halfH = boxSize.height / 2
        const fit = (x, y) => Qt.point(Math.max(halfW + gap, Math.min(width - halfW - gap, x)),
                                       Math.max(halfH + overhang + gap, Math.min(height - halfH - gap, y)))
        const apartFrom = place => place.x - halfW >= clear.right || place.x + halfW <= clear.left
                                 || place.y - halfH - overhang >= clear.bottom || place.y + halfH <= clear.top
        const fromCentre = Math.hypot(goal.x - cx, goal.y - cy)
        const ux = fromCentre > 0.00001 ? (goal.x - cx) / fromCentre : 0
        const uy = fromCentre > 0.00001 ? (goal.y - cy) / fromCentre : 0
        // What the box keeps clear of, as a circle about the target, and the box's own half diagonal.
        const reach = Math.hypot(Math.max(clear.right - goal.x, goal.x - clear.left),
                                 Math.max(clear.bottom - goal.y, goal.y - clear.top))
        const along = fromCentre - reach - Math.hypot(halfW, halfH + overhang)
        const onLine = fit(cx + ux * along, cy + uy * along)
        if (apartFrom(onLine))
            return onLine
        const candidates = [fit(clear.right + halfW, goal.y), fit(clear.left - halfW, goal.y),
                            fit(goal.x, clear.bottom + overhang + halfH), fit(goal.x, clear.top - halfH)]
        let best = null, bestDistance = 0
        for (const place of candidates) {
            const apart = apartFrom(place)
            const distance = Math.hypot(place.x - cx, place.y - cy)
            if (apart && (best === null || distance < bestDistance)) {
                best = place
                bestDistance = distance
            }
        }
        return best !== null ? best : fit(cx, cy)
    }

    // Toward the centre from the target's corner that faces it, pointing at the target: the farther the target lies
    // from the centre, the farther the hand rests, by the step's share of that distance. The corner is taken a little
    // outside the target so that the hand covers neither it nor the neighbours beside it. A target on a centre line
    // counts as right of it or below.
    function handPlacement(): var {
        const x = goal.x - width / 2, y = goal.y - height / 2
        const dx = x < 0 ? 1 : -1, dy = y >= 0 ? -1 : 1
        const cornerX = x + dx * (goalSize.width / 2 + handIcon.size * 0.4)
        const cornerY = y + dy * (goalSize.height / 2 + handIcon.size * 0.4)
        const d = Math.hypot(cornerX, cornerY) * model.handOffset / Math.SQRT2
        const halfW = width / 2 - handIcon.size / 2, halfH = height / 2 - handIcon.size / 2
        const hx = Math.max(-halfW, Math.min(halfW, cornerX + dx * d))
        const hy = Math.max(-halfH, Math.min(halfH, cornerY + dy * d))
        const angle = Math.atan2(y - hy, x - hx) * 180 / Math.PI
        return { x: hx + width / 2, y: hy + height / 2, angle: angle, flipped: angle < -90 || angle >= 90 }
    }

    // Past the goal and back, as a throw that lands.
    function outBack(t: real): real {
        const c1 = 1.70158, c3 = c1 + 1, u = t - 1
        return 1 + c3 * u * u * u + c1 * u * u
    }
    function outQuad(t: real): real { return t * (2 - t) }
    // Out over one length and back over the next, without end.
    function swing(seconds: real, length: real): real {
        if (seconds <= 0)
            return 0
        const leg = seconds / length
        const within = leg - Math.floor(leg)
        return outQuad(Math.floor(leg) % 2 === 0 ? within : 1 - within)
    }
    readonly property real sinceMove: moveAt < 0 ? -1 : time - moveAt
    readonly property bool breathing: (spotted || waiting) && sinceMove >= breathDelay
    readonly property real breath: breathing ? swing(sinceMove - breathDelay, breathLength) : 0

    function follow() {
        const target = model.target
        if (target) {
            const area = target.mapToItem(root, 0, 0, target.width, target.height)
            goal = Qt.point(area.x + area.width / 2, area.y + area.height / 2)
            goalSize = Qt.size(area.width, area.height)
        } else if (!model.fadingOut && !waiting) {
            goal = Qt.point(width / 2, height / 2)
        }
    }

    // A damped spring, in small steps so that a fast pace stays stable.
    function spring(name: string, goalValue: real, dt: real, frequency: real, damping: real) {
        const omega = 2 * Math.PI * frequency
        let value = root[name], speed = velocity[name]
        for (let left = dt; left > 0; left -= 1 / 240) {
            const h = Math.min(left, 1 / 240)
            speed += (-omega * omega * (value - goalValue) - 2 * damping * omega * speed) * h
            value += speed * h
        }
        velocity[name] = speed
        root[name] = value
    }

    objectName: "tutorial"
    manager: model
    closable: false

    Component.onCompleted: model.Attach(Window.contentItem)

    onSpottedChanged: arrived = false
    onSpotChanged: {
        if (!spot)
            return
        follow()
        // A chat step leaves the hole where the box's step put it.
        if (!model.popupStep)
            return
        shownAt = time
        moveFrom = Qt.point(holeX, holeY)
        moveAt = time
        const turn = Math.atan2(goal.y - holeY, goal.x - holeX) * 180 / Math.PI - 90
        streakTurn = turn - 180 * Math.round(turn / 180)
    }
    onGoalChanged: if (Math.abs(goal.x - holeX) > 1 || Math.abs(goal.y - holeY) > 1) arrived = false

    Timer {
        id: tick

        interval: 16
        repeat: true
        running: root.visible
        onTriggered: {
            const dt = interval / 1000 * Kit.pace
            root.time += dt
            root.follow()
            if (root.spotted)
                root.keptHole = root.holeGoal
            else if (!root.waiting)
                root.keptHole = Qt.size(0, 0)
            if (root.spotted && root.moveAt >= 0) {
                const p = root.outBack(Math.min(1, root.sinceMove / root.flight))
                root.holeX = root.moveFrom.x + (root.goal.x - root.moveFrom.x) * p
                root.holeY = root.moveFrom.y + (root.goal.y - root.moveFrom.y) * p
            }
            root.spring("holeW", root.holeGoal.width, dt, model.fadingOut ? 0.9 : 2.6, 0.7)
            root.spring("holeH", root.holeGoal.height, dt, model.fadingOut ? 0.9 : 2.6, 0.7)
            if (!root.breathing)
                root.breathFrom = Qt.size(root.holeW, root.holeH)
            root.spring("boxX", root.boxGoal.x, dt, 1.6, 0.8)
            root.spring("boxY", root.boxGoal.y, dt, 1.6, 0.8)
            root.spring("handX", root.hand.x, dt, 2.4, 0.75)
            root.spring("handY", root.hand.y, dt, 2.4, 0.75)
            if (root.spotted && !root.arrived && Math.abs(root.goal.x - root.holeX) <= 1 && Math.abs(root.goal.y - root.holeY) <= 1) {
                root.arrived = true
                if (root.model.particle)
                    sparks.burst(36)
            }
        }
    }

    // The dim, with the hole cut by a border so wide that its outer edge lies beyond every screen.
    RoundRect {
        readonly property real reach: 4000
        // Once it has come, it breathes from the size it had then to the goal and 50 wider, two seconds each way.
        readonly property real holeWidth: Math.max(0, root.breathing ? root.breathFrom.width + (root.holeGoal.width + root.breathGrowth - root.breathFrom.width) * root.breath : root.holeW)
        readonly property real holeHeight: Math.max(0, root.breathing ? root.breathFrom.height + (root.holeGoal.height + root.breathGrowth - root.breathFrom.height) * root.breath : root.holeH)

        objectName: "tutorial.hole"
        x: root.holeX - holeWidth / 2 - reach
        y: root.holeY - holeHeight / 2 - reach
        width: holeWidth + 2 * reach
        height: holeHeight + 2 * reach
        radius: reach + Math.min(holeWidth, holeHeight) / 2
        rotation: root.holeTurn
        color: "transparent"
        border.width: reach
        border.color: Theme.dim
        antialiasing: true

        Behavior on rotation { NumberAnimation { duration: Theme.paced(120) } }
    }

    // The ring that pulses around the target.
    RoundRect {
        objectName: "tutorial.ring"
        x: root.holeX - width / 2
        y: root.holeY - height / 2
        width: Math.max(0, root.holeW) + 14
        height: Math.max(0, root.holeH) + 14
        radius: Math.min(width, height) / 2
        rotation: root.holeTurn
        visible: (root.spotted || root.waiting) && root.holeW > 20
        color: "transparent"
        border.width: 5
        border.color: Theme.gold
        opacity: 0.9
        // A fifth larger over two seconds and back, from the moment the hole set off.
        scale: 1 + (root.pulseScale - 1) * root.swing(root.sinceMove, root.breathLength)

        Behavior on rotation { NumberAnimation { duration: Theme.paced(120) } }
    }

    // Taps the target itself, where the step asks for that instead of the box's button.
    MouseArea {
        objectName: "tutorial.target"
        x: root.goal.x - width / 2
        y: root.goal.y - height / 2
        width: root.goalSize.width
        height: root.goalSize.height
        visible: root.model.tapTarget && root.model.showing
        onClicked: root.model.TapTarget()
    }

    ParticleSystem { id: particles }

    Emitter {
        id: sparks

        system: particles
        x: root.holeX
        y: root.holeY
        enabled: false
        lifeSpan: 900
        lifeSpanVariation: 300
        size: 14
        velocity: AngleDirection { angleVariation: 360; magnitude: 360; magnitudeVariation: 160 }
        acceleration: PointDirection { y: 260 }
    }

    ItemParticle {
        system: particles
        fade: true
        delegate: RoundRect {
            width: 12
            height: 12
            radius: 6
            color: Theme.gold
        }
    }

    Item {
        id: handItem

        readonly property bool shown: root.model.hand && root.arrived

        x: root.handX - width / 2
        y: root.handY - height / 2
        width: handIcon.size
        height: handIcon.size
        visible: opacity > 0
        opacity: shown ? 1 : 0
        rotation: root.hand.angle

        Behavior on opacity {
            id: handFade

            SequentialAnimation {
                PauseAnimation { duration: handFade.targetValue > 0 ? Theme.slow : 0 }
                NumberAnimation { duration: handFade.targetValue > 0 || !root.model.handVanishes ? Theme.slow : 0 }
            }
        }

        // The icon points up and to the left; turned so that it points along the item's x axis, and turned over
        // there, before the item turns it to the target, so that a hand pointing leftwards is not upside down.
        Icon {
            id: handIcon

            objectName: "tutorial.hand"
            anchors.centerIn: parent
            name: "pointing"
            size: 120
            color: Theme.text
            rotation: 135
            transform: Scale { origin.x: handIcon.width / 2; origin.y: handIcon.height / 2; yScale: root.hand.flipped ? -1 : 1 }
        }
    }

    // The box of a popup step.
    Frame {
        id: box

        objectName: "tutorial.box"
        x: root.boxX - width / 2
        y: root.boxY - height / 2
        width: 820
        height: boxColumn.implicitHeight + 2 * Theme.gap + 20
        visible: opacity > 0
        opacity: root.model.showing && root.model.boxShown ? 1 : 0
        scale: 0.85 + 0.15 * opacity

        Behavior on opacity { NumberAnimation { duration: Theme.normal } }

        InputShield {}

        Column {
            id: boxColumn

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: Theme.gap + 10 }
            spacing: Theme.gap

            RichLabel {
                width: parent.width
                markup: root.model.boxText
                size: Theme.fontBody
                centered: true
            }

            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                objectName: "tutorial.next"
                visible: !root.model.tapTarget
                // The guide's own button leads on while he talks over the box.
                interactable: root.model.popupStep
                text: root.model.last ? "پایان" : "بعدی"
                iconName: root.model.last ? "check-mark" : "forward"
                onClicked: root.model.Next()
            }
        }

        IconButton {
            id: closeButton

            anchors { right: parent.right; top: parent.top; margins: -26 }
            objectName: "tutorial.close"
            iconName: "close"
            tone: Theme.red
            size: 72
            onClicked: {
                Kit.Play("click_button")
                root.model.HideTutorial()
            }
        }
    }

    // The guide and the bubble of a chat step.
    Item {
        id: chat

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: 300
        visible: root.model.guideShown
        opacity: root.model.chatLeaving ? 0 : 1

        // Back at once for the next guide; away slowly under a box.
        Behavior on opacity {
            id: chatFade

            NumberAnimation { duration: chatFade.targetValue > 0 ? 0 : Theme.paced(500) }
        }

        InputShield {}

        // The guide stands beside the home screen's two corner buttons, with his name on his coat, so that
        // neither hides their words.
        Column {
            id: guide

            anchors { left: parent.left; leftMargin: Theme.menuEdge(root.width) - Theme.margin + 310; bottom: parent.bottom }
            spacing: -56

            // The guide's portrait, drawn by the built-in art until a bundle brings one.
            Picture {
                objectName: "tutorial.guide"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 250
                height: 300
                address: "HalfBody/Devav_StreetBlackAndWhite"
                opacity: root.model.guideShown && !root.model.chatLeaving ? 1 : 0

                Behavior on opacity { NumberAnimation { duration: Theme.paced(500) } }
            }
            RoundRect {
                objectName: "tutorial.guide.name"
                anchors.horizontalCenter: parent.horizontalCenter
                width: names.implicitWidth + 2 * Theme.gap
                height: names.implicitHeight + Theme.gapSmall
                radius: height / 2
                color: Theme.night
                border.color: Theme.goldDeep
                border.width: 2
                opacity: root.model.bubbleShown && !root.model.chatLeaving ? 1 : 0

                Behavior on opacity { NumberAnimation { duration: Theme.paced(500) } }

                Column {
                    id: names

                    anchors.centerIn: parent

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "سایه"
                        bold: true
                        color: Theme.gold
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "راهنمای کلوپ"
                        size: Theme.fontSmall
                        color: Theme.textMuted
                    }
                }
            }
        }

        Frame {
            objectName: "tutorial.bubble"
            anchors { left: guide.right; leftMargin: Theme.gap; bottom: parent.bottom; bottomMargin: 60 }
            width: Math.min(1200, chat.width - guide.width - guide.anchors.leftMargin - Theme.gap)
            height: 210
            visible: root.model.bubbleShown
            scale: root.model.bubbleShown ? 1 : 0

            // Springs out each time it comes; gone at once when hidden.
            Behavior on scale {
                id: bubbleSpring

                NumberAnimation {
                    duration: bubbleSpring.targetValue > 0 ? Theme.paced(700) : 0
                    easing.type: Easing.OutBack
                }
            }

            Typewriter {
                objectName: "tutorial.chat.text"
                anchors { left: parent.left; right: chatNext.left; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
                markup: root.model.chatText
                duration: root.model.typingMs
                size: Theme.fontBody
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }

            Button {
                id: chatNext

                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                objectName: "tutorial.chat.next"
                interactable: !root.model.typing
                text: root.model.last ? "پایان" : "بعدی"
                onClicked: root.model.Next()
            }

            IconButton {
                anchors { right: parent.right; top: parent.top; margins: -26 }
                objectName: "tutorial.chat.close"
                iconName: "close"
                tone: Theme.red
                size: 72
                onClicked: {
                    Kit.Play("click_button")
                    root.model.HideTutorial()
                }
            }
        }
    }
}
