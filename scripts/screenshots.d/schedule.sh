# The Schedule tab and its editor, in English and Korean: the list, the month with lunar labels,
# the week, one day, a row reached with Tab (its focus ring), the month's days reached with Tab
# and moved with the arrows, and the editor on a lunar birthday
# and on a due date with pre-alarms.
schedule_program="$build/tests/programs/schedule_screens_testprog"
[ -x "$schedule_program" ] || { echo "screenshots: build first ($schedule_program missing)" >&2; exit 1; }
for lang in en ko; do
  for scene in list month week day focus-row focus-month edit-lunar edit-due; do
    xvfb-run -a -s "-screen 0 1400x1100x24" env QT_QPA_PLATFORM=xcb "$schedule_program" \
      "$out/schedule-$scene-$lang.png" --screen "$scene" --language "$lang"
  done
done
