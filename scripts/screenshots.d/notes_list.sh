# The Notes tab's list side: one pane, grid, two panes, search, tag filter, sort menu and the
# category sheet, in English and Korean. Sourced by scripts/screenshots.
notes_list="$build/tests/programs/notes_list_screens_testprog"
[ -x "$notes_list" ] || { echo "screenshots: build first ($notes_list missing)" >&2; exit 1; }
shoot_notes_list() {
  xvfb-run -a -s "-screen 0 1400x1100x24" env QT_QPA_PLATFORM=xcb "$notes_list" "$@"
}
for lang in en ko; do
  shoot_notes_list "$out/notes-list-$lang.png" --scene list --language "$lang" --width 480
  shoot_notes_list "$out/notes-grid-$lang.png" --scene grid --language "$lang" --width 700
  shoot_notes_list "$out/notes-two-panes-$lang.png" --scene twopanes --language "$lang" --width 1200
  shoot_notes_list "$out/notes-search-$lang.png" --scene search --language "$lang" --width 480
  shoot_notes_list "$out/notes-tag-filter-$lang.png" --scene tag --language "$lang" --width 480
  shoot_notes_list "$out/notes-sort-menu-$lang.png" --scene sort --language "$lang" --width 480
  shoot_notes_list "$out/notes-category-sheet-$lang.png" --scene categories --language "$lang" --width 700
  shoot_notes_list "$out/notes-focus-card-$lang.png" --scene focus-card --language "$lang" --width 480
done
