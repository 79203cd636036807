pragma Singleton
import QtQuick
import Vuskhold.Ui

// Colours, type, spacing and time. Sizes are in design units: the stage is 1080 high.
QtObject {
    readonly property color night: "#110817"
    readonly property color well: "#180c1f"
    readonly property color surface: "#27142f"
    readonly property color raised: "#3d2247"
    readonly property color line: "#5b3b66"
    readonly property color dim: "#c408040c"
    readonly property color shadow: "#000000"

    readonly property color gold: "#f4d487"
    readonly property color goldDeep: "#a9772c"
    readonly property color amber: "#f0b13e"
    readonly property color red: "#bb2a3f"
    readonly property color velvet: "#6e1428"
    readonly property color green: "#23915c"
    readonly property color felt: "#12503a"
    readonly property color blue: "#3274c9"
    readonly property color moon: "#9cc4ff"
    readonly property color cyan: "#00ffff"
    readonly property color purple: "#7243b8"
    readonly property color plum: "#53305f"
    readonly property color grey: "#574e5e"

    readonly property color text: "#f8efe3"
    readonly property color textMuted: "#bba7c2"
    readonly property color textFaint: "#85718e"
    readonly property color ink: "#3a1d05"
    readonly property color success: "#63e08f"
    readonly property color danger: "#ff6470"
    readonly property color warning: "#ffc257"
    readonly property color ownSeat: "#fedf19"
    // A mafia player's fellows, by name.
    readonly property color teammate: "#ff0000"
    // The last fifth of a turn on the turn clock.
    readonly property color timeRunningOut: "#ec0307"

    readonly property string family: "Vazirmatn"
    readonly property int fontTiny: 22
    readonly property int fontSmall: 26
    readonly property int fontBody: 32
    readonly property int fontLarge: 40
    readonly property int fontTitle: 50
    readonly property int fontHuge: 84

    readonly property int gapSmall: 12
    readonly property int gap: 24
    readonly property int gapLarge: 40
    readonly property int margin: 48
    readonly property int radiusSmall: 14
    readonly property int radius: 22
    readonly property int radiusLarge: 34
    readonly property int touch: 96

    readonly property int fast: paced(150)
    readonly property int normal: paced(300)
    readonly property int slow: paced(500)

    // An animation's length on the client's clock.
    function paced(ms: real): int {
        return Math.max(1, ms / Kit.pace)
    }

    // How far the menu's corner controls stand in from the sides of a stage this wide: wider screens move them in.
    function menuEdge(stageWidth: real): real {
        return margin + (stageWidth - 1920) * 0.12
    }

    function alpha(base: color, amount: real): color {
        return Qt.rgba(base.r, base.g, base.b, amount)
    }

    // The text colour that reads on a fill.
    function textOn(fill: color): color {
        return 0.3 * fill.r + 0.59 * fill.g + 0.11 * fill.b > 0.6 ? ink : text
    }
}
