# The Archive tab: the list in one pane (rows and grid), two panes with an item open, the editor
# with photos and files, and recognised text merged into the description, in English and Korean.
# Sourced by scripts/screenshots.
archive="$build/tests/programs/archive_screens_testprog"
[ -x "$archive" ] || { echo "screenshots: build first ($archive missing)" >&2; exit 1; }
shoot_archive() {
  xvfb-run -a -s "-screen 0 1400x1100x24" env QT_QPA_PLATFORM=xcb "$archive" "$@"
}
for lang in en ko; do
  shoot_archive "$out/archive-list-$lang.png" --scene list --language "$lang" --width 480
  shoot_archive "$out/archive-grid-$lang.png" --scene grid --language "$lang" --width 480
  shoot_archive "$out/archive-two-panes-$lang.png" --scene twopanes --language "$lang" --width 1200
  shoot_archive "$out/archive-editor-$lang.png" --scene editor --language "$lang" --width 480 --height 1300
  shoot_archive "$out/archive-ocr-merged-$lang.png" --scene ocr --language "$lang" --width 480 --height 1000
done
