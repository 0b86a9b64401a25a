# The open, save and folder dialogs over the window, as two desktops show them: Qt's own (no
# platform theme, as under a bare X server or a window manager without a desktop) in English,
# Korean and Vietnamese, and GTK's (QT_QPA_PLATFORMTHEME=gtk3) in English and Korean. They open in
# the documents folder of a sample home. Each dialog is a window of its own that takes a few seconds
# to come (GTK's more), so the picture is of the whole screen, taken once the dialog's window shows.
file_dialog_program="$build/tests/programs/gallery_testprog"
[ -x "$file_dialog_program" ] || { echo "screenshots: build first ($file_dialog_program missing)" >&2; exit 1; }
file_dialog_home=$(mktemp -d /tmp/quorin-dialogs.XXXXXX)
mkdir -p "$file_dialog_home/Documents/Reports" "$file_dialog_home/Documents/Photos" "$file_dialog_home/Documents/Backups"
for name in Reports/contract.pdf Reports/SCAN.PDF Reports/notes.txt Photos/receipt.jpg Photos/cat.png \
            memos.csv Backups/quorin-backup-20261201-2210.quorin; do
  printf 'sample' > "$file_dialog_home/Documents/$name"
done
# The titles the gallery gives its dialogs (Vietnamese takes the English ones).
file_dialog_title() {
  case "$2:$1" in
    ko:open) echo "파일 선택" ;;
    ko:save) echo "암호화된 백업 내보내기" ;;
    ko:folder) echo "백업 폴더 선택" ;;
    *:open) echo "Choose files" ;;
    *:save) echo "Export encrypted backup" ;;
    *:folder) echo "Choose a backup folder" ;;
  esac
}
shoot_file_dialog() {
  local theme=$1 lang=$2 dialog=$3
  local picture="$out/file-dialog-${theme:-qt}-$dialog-$lang.png"
  rm -f "$picture"
  # The gallery waits far longer than this takes, and is ended once the picture is taken.
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb HOME="$file_dialog_home" \
    ${theme:+QT_QPA_PLATFORMTHEME=$theme} bash -c '
      "$1" /dev/null --language "$3" --dialog "$4" --delay 600000 2>/dev/null &
      gallery=$!
      for _ in $(seq 1 120); do
        xdotool search --onlyvisible --name "^$5\$" >/dev/null 2>&1 && break
        sleep 0.5
      done
      # The dialog has shown its window; its list fills a moment later.
      sleep 2
      xdotool search --onlyvisible --name "^$5\$" >/dev/null 2>&1 && import -window root "$2"
      kill "$gallery"
      wait "$gallery" 2>/dev/null
      true
    ' file-dialog "$file_dialog_program" "$picture" "$lang" "$dialog" "$(file_dialog_title "$dialog" "$lang")"
  [ -s "$picture" ] || { echo "screenshots: no $dialog dialog showed (${theme:-qt}, $lang)" >&2; exit 1; }
}
for dialog in open save folder; do
  for lang in en ko vi; do
    shoot_file_dialog "" "$lang" "$dialog"
  done
  for lang in en ko; do
    shoot_file_dialog gtk3 "$lang" "$dialog"
  done
done
rm -rf "$file_dialog_home"
