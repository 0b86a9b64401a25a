# Attachments, in English and Korean: the memo editor with kept photos and files, the image
# preview, the PDF preview with its page pill, and the recognised-text review.
attachments="$build/tests/programs/attachments_screens_testprog"
[ -x "$attachments" ] || { echo "screenshots: build first ($attachments missing)" >&2; exit 1; }
for lang in en ko; do
  for screen in editor image pdf ocr; do
    xvfb-run -a -s "-screen 0 1400x1100x24" env QT_QPA_PLATFORM=xcb \
      "$attachments" "$out/attachments-$screen-$lang.png" --screen "$screen" --language "$lang"
  done
done
