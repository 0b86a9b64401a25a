import QtQuick

// A list over a RecordListModel: it tells the model which record stands at its top as it scrolls,
// and brings that record back to the top when a rebuild had to reset the model. Changes the
// model makes row by row the view follows by itself.
ListView {
    id: root

    clip: true
    onContentYChanged: noteTop()
    onCountChanged: noteTop()

    function noteTop() {
        if (!root.model || root.model.keepInView === undefined)
            return
        const row = root.indexAt(root.contentX + 1, root.contentY + 1)
        if (row >= 0)
            root.model.keepInView(row)
    }

    Connections {
        // Any other model (a number, an array) has no such signal.
        target: root.model && root.model.positionRequested !== undefined ? root.model : null
        function onPositionRequested(row) {
            root.positionViewAtIndex(row, ListView.Beginning)
        }
    }
}
