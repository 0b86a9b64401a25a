# The Settings tab in English and Korean: its general, security and backup sections, the two
# change-password prompts, the CSV import summary (and one of 25 bad rows scrolled to its warning),
# the attachment export's progress and a tile with the keyboard's focus ring.
settings_program="$build/tests/programs/settings_screens_testprog"
[ -x "$settings_program" ] || { echo "screenshots: build first ($settings_program missing)" >&2; exit 1; }
for lang in en ko; do
  for scene in general security backup current-password new-password csv-summary csv-summary-errors export-progress focused-tile; do
    xvfb-run -a -s "-screen 0 1400x1100x24" env QT_QPA_PLATFORM=xcb "$settings_program" \
      "$out/settings-$scene-$lang.png" --screen "$scene" --language "$lang"
  done
done
