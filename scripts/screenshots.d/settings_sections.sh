# The settings' automatic-backup, cloud backup, browser-vault, about and exit sections, in English
# and Korean: everything off and signed out, everything on (signed in with backups, the browser
# vault running), a build without a desktop sign-in client, and the sheet of the drive's backups.
sections_program="$build/tests/programs/settings_sections_screens_testprog"
[ -x "$sections_program" ] || { echo "screenshots: build first ($sections_program missing)" >&2; exit 1; }
for lang in en ko; do
  for scene in off on unconfigured restore; do
    xvfb-run -a -s "-screen 0 1000x1700x24" env QT_QPA_PLATFORM=xcb "$sections_program" \
      "$out/settings-sections-$scene-$lang.png" --scene "$scene" --language "$lang"
  done
done
