# The reset dialog at the narrowest width, in each language: both buttons inside the dialog.
for lang in en ko ja vi; do
  shoot_screen "$out/reset-dialog-360-$lang.png" --screen reset --width 360 --height 640 --language "$lang"
done
