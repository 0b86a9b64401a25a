pragma Singleton
import QtQuick
import Quorin

// The one theme of every screen: a light indigo scheme that also serves in the system's dark mode.
QtObject {
    id: root

    readonly property string fontFamily: "Pretendard"

    readonly property color primary: "#4F46E5"
    readonly property color textOnPrimary: "#FFFFFF"
    readonly property color primaryContainer: "#EEF0FE"
    readonly property color textOnPrimaryContainer: "#3A32C4"
    readonly property color secondary: primary
    readonly property color textOnSecondary: textOnPrimary
    readonly property color secondaryContainer: primaryContainer
    readonly property color textOnSecondaryContainer: textOnPrimaryContainer
    readonly property color tertiary: "#1B9E6B"
    readonly property color textOnTertiary: "#FFFFFF"
    readonly property color tertiaryContainer: "#E7F6EF"
    readonly property color textOnTertiaryContainer: "#0E5C3E"
    readonly property color error: "#E0553F"
    readonly property color textOnError: "#FFFFFF"
    readonly property color errorContainer: "#FDECEA"
    readonly property color textOnErrorContainer: "#E0553F"
    readonly property color surface: "#F4F5F7"
    readonly property color background: surface
    readonly property color textColor: "#1B2030"
    readonly property color secondaryText: "#6B7280"
    readonly property color outline: "#C3C7D1"
    readonly property color outlineVariant: "#E5E7EB"
    readonly property color white: "#FFFFFF"
    /// Tooltips: white text on this is above 15:1.
    readonly property color toolTipColor: "#1F2433"
    // The keyboard focus ring of every control: the primary indigo, clear on white and on the page.
    readonly property color focusRing: "#4F46E5"

    // Amber notes (keyboard language, warnings) and the search-hit background.
    readonly property color warning: "#B45309"
    readonly property color warningContainer: "#FEF3C7"
    readonly property color searchHighlight: "#FDE68A"

    // Splash gradient, top left to bottom right.
    readonly property color gradientStart: "#4F46E5"
    readonly property color gradientMiddle: "#3A32C4"
    readonly property color gradientEnd: "#241F7A"

    // Text fields.
    readonly property color fieldFill: white
    readonly property color hintText: "#9AA1AF"
    readonly property real inputRadius: 11
    readonly property var inputNormal: inputBorder(outlineVariant, 1.4)
    readonly property var inputFocused: inputBorder(primary, 1.6)
    readonly property var inputError: inputBorder(error, 1.4)
    readonly property var inputFocusedError: inputBorder(error, 1.6)

    // Cards, buttons, navigation, dividers.
    readonly property real cardRadius: 14
    readonly property real cardBorderWidth: 1
    readonly property real buttonRadius: 13
    readonly property real buttonMinHeight: 52
    readonly property real filledButtonFontSize: 15
    readonly property real outlinedButtonBorderWidth: 1.4
    readonly property real navigationLabelSize: 11
    readonly property real dividerThickness: 1
    readonly property int fadeDuration: 250

    /// The rounded text-field outline for a colour and a width.
    function inputBorder(color, width) {
        return { "color": color, "width": width, "radius": root.inputRadius };
    }

    /// The outline a text field shows in the given state.
    function fieldBorder(focused, hasError) {
        if (hasError)
            return focused ? inputFocusedError : inputError;
        return focused ? inputFocused : inputNormal;
    }
}
