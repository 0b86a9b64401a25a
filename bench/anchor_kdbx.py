#!/usr/bin/python3
# Writes the anchor's vault for the side-by-side benchmarks: a KDBX4 file holding the same 10,000
# entries as bench/memo_fixture.h (title, note, password "secret", four groups as its categories),
# under Argon2id with 19456 KiB, 3 iterations and 1 lane, the app's own key derivation.
#   bench/anchor_kdbx.py OUT.kdbx PASSWORD [COUNT]
import sys

from pykeepass import create_database
from pykeepass.kdbx_parsing.kdbx4 import kdf_uuids

out, password = sys.argv[1], sys.argv[2]
count = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
words = ["Bank", "mail", "Notes", "서울", "travel", "Work", "家族", "recipe", "Lịch", "gym"]

kp = create_database(out, password=password)
kdf = kp.kdbx.header.value.dynamic_header.kdf_parameters.data.dict
kdf["$UUID"].value = kdf_uuids["argon2id"]
kdf["M"].value = 19456 * 1024
kdf["I"].value = 3
kdf["P"].value = 1
del kp.kdbx.header.data  # the header is written from its values, not the blank file's bytes
groups = [kp.root_group] + [kp.add_group(kp.root_group, "cat%d" % i) for i in range(1, 4)]
for i in range(count):
    w = words[i % len(words)]
    note = ("Remember to update the %s details. Last checked by phone; the support line was helpful. #%s #item%d"
            % (w.lower(), words[(i * 7) % len(words)], i % 50))
    if i % 3 == 0:
        note += " Extra words without any tag to make the body longer than a line."
    kp.add_entry(groups[i % 4], "%s account %d" % (w, i), "", "secret", notes=note, force_creation=True)
kp.save()
