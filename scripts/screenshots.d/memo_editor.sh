# The memo editor and the password rule screen, in English and Korean: a new memo with the site
# section open, an existing memo with its password revealed, the suggestion sheet, the event date
# panel (a one-time due date on the solar calendar and a lunar birthday), the edit history and the
# focus back on its button after Escape closed it, a snack bar above the footer and the rule screen
# with its preview.
memo_editor="$build/tests/programs/memo_editor_screens_testprog"
[ -x "$memo_editor" ] || { echo "screenshots: build first ($memo_editor missing)" >&2; exit 1; }
for lang in en ko; do
  for screen in new focus-after-content existing suggest event-solar event-lunar history history-closed snack rule; do
    xvfb-run -a -s "-screen 0 1400x1100x24" env QT_QPA_PLATFORM=xcb \
      "$memo_editor" "$out/memo-editor-$screen-$lang.png" --screen "$screen" --language "$lang"
  done
done
