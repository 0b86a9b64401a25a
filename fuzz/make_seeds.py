#!/usr/bin/python3
"""Writes the seed corpora in fuzz/corpus/<target>/ from the project's own test tables (the JSON
literals of the model, backup and browser-vault tests) and a few complete documents.

The backup and key file seeds are real files sealed under the fixed passwords the targets use,
with cheap Argon2id parameters (the readers use the stored parameters, so the targets reach the
decryption step quickly). Seeds named crash-* or regress-* are inputs that once failed and are
never rewritten here. Run again after adding cases: fuzz/make_seeds.py
"""

import base64
import glob
import hashlib
import json
import os
import re
import struct
import zlib

from argon2.low_level import Type, hash_secret_raw
from cryptography.hazmat.primitives.ciphers.aead import AESGCM

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, "fuzz", "corpus")
BACKUP_PASSWORD = "fuzz-backup-password"
MASTER_PASSWORD = "fuzz-master-password"
CHEAP = {"algo": "argon2id", "memory": 64, "iterations": 1, "parallelism": 1}


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode("utf-8")


def literals(*patterns):
    """The raw string literals of the test files that are JSON documents."""
    found = []
    for pattern in patterns:
        for path in sorted(glob.glob(os.path.join(ROOT, "tests", pattern))):
            with open(path, encoding="utf-8") as f:
                source = f.read()
            for match in re.finditer(r'R"\((.*?)\)"', source, re.S):
                text = match.group(1)
                try:
                    found.append((text.encode("utf-8"), json.loads(text)))
                except ValueError:
                    pass
    return found


def write(target, seeds):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.startswith("seed-"):
            os.remove(os.path.join(folder, name))
    for data in seeds:
        name = "seed-" + hashlib.sha1(data).hexdigest()[:16]
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    print(f"{target}: {len(set(seeds))} seeds")


T = "2026-01-01T09:30:00.000"
FULL_VAULT = {
    "schemaVersion": 5,
    "passwords": [
        {"id": "5b6c2f1e-8a4d-4c3b-9e2f-1a2b3c4d5e6f", "title": "Bank #money", "note": "PIN 1234\nline two",
         "password": "s3cret!", "userId": "me@example.com", "url": "https://bank.example",
         "categoryId": "c-zorrel",
         "attachments": [{"id": "att-1", "kind": "image", "fileName": "card.jpg", "ext": "jpg",
                          "mime": "image/jpeg", "sizeBytes": 12},
                         {"id": "att-2", "kind": "file", "fileName": "a.pdf", "ext": "pdf",
                          "mime": "application/pdf", "sizeBytes": 3}],
         "history": [{"at": "2025-12-31T23:59:59.999", "fields": ["password", "note"],
                      "oldPassword": "old"}],
         "eventDate": {"month": 2, "day": 29, "year": 2028, "kind": "expiry", "calendar": "solar",
                       "repeatYearly": True, "preAlarms": ["oneMonth", "oneWeek", "oneDay"]},
         "ruleYear": 2026, "ruleMonth": 1, "createdAt": T, "updatedAt": T},
        {"id": "p-legacy", "title": "생일", "imageIds": ["img-1"], "eventMonth": 8, "eventDay": 15,
         "eventYear": 1990, "createdAt": "2026-03-29T02:30:00", "updatedAt": "2026-10-25T02:30:00"},
        {"id": "p-lunar", "title": "설날", "eventDate": {"month": 1, "day": 1, "kind": "anniversary",
                                                      "calendar": "lunar", "repeatYearly": False,
                                                      "preAlarms": []},
         "createdAt": "2026-01-01", "updatedAt": "2026-01-01T00:00:00Z"},
    ],
    "archives": [
        {"id": "a1", "title": "Lease", "description": "contract", "categoryId": None,
         "attachments": [{"id": "att-3", "kind": "file", "fileName": "lease.pdf", "ext": "pdf",
                          "mime": "application/pdf", "sizeBytes": 4}],
         "imageIds": ["img-2"], "history": [], "createdAt": T, "updatedAt": T},
    ],
    "categories": [{"id": "c-zorrel", "name": "조렐"}, {"id": "c2", "name": "Work"}],
    "passwordRule": {"base": "cat", "storeBase": True, "minLength": 12, "enforceMix": True,
                     "upperPos": "front",
                     "segments": [{"type": "base"}, {"type": "digits", "digitMode": "mmyy"},
                                  {"type": "digits", "digitMode": "fixed", "fixedDigits": "42"},
                                  {"type": "special", "symbol": "!"},
                                  {"type": "site", "siteLen": 3, "siteUpper": True}]},
}


def vault_seeds():
    seeds = [compact(FULL_VAULT), json.dumps(FULL_VAULT, indent=1).encode("utf-8")]
    for text, value in literals("data/models/*_test.cpp", "core/backup/*_test.cpp"):
        seeds.append(text)
        if isinstance(value, dict):
            if "title" in value or "id" in value:
                seeds.append(compact({"passwords": [value]}))
                seeds.append(compact({"archives": [value]}))
            elif "month" in value or "day" in value:
                seeds.append(compact({"passwords": [dict(FULL_VAULT["passwords"][2], eventDate=value)]}))
            elif "segments" in value or "base" in value or "minLength" in value:
                seeds.append(compact({"passwordRule": value}))
            elif "at" in value:
                seeds.append(compact({"passwords": [dict(FULL_VAULT["passwords"][1],
                                                         history=[dict(value, fields=["title"])])]}))
    return seeds


ATTACHMENTS = {"att-1": base64.b64encode(b"\xff\xd8\xff jpeg...").decode(),
               "att-3": base64.b64encode(b"%PDF").decode()}


def payload_seeds():
    seeds = [compact({"vault": FULL_VAULT, "attachments": ATTACHMENTS}),
             compact({"vault": {}, "attachments": {}}), compact(FULL_VAULT)]
    for text, value in literals("core/backup/*_test.cpp"):
        seeds.append(text)
    return seeds


def derive(password, salt, kdf):
    return hash_secret_raw(password.encode("utf-8"), salt, time_cost=kdf["iterations"],
                           memory_cost=kdf["memory"], parallelism=kdf["parallelism"],
                           hash_len=32, type=Type.ID, version=0x13)


def seal(plaintext, key, nonce):
    sealed = AESGCM(key).encrypt(nonce, plaintext, None)  # ciphertext, then the tag
    return nonce + sealed[-16:] + sealed[:-16]


def backup(plaintext, kdf=CHEAP, password=BACKUP_PASSWORD, salt=b"fuzz-salt-16byte"):
    key = derive(password, salt, kdf)
    header = {"app": "quorin", "format": "quorin-backup", "version": 2,
              "createdAt": "2027-03-01T09:05:00.000", "kdf": kdf,
              "salt": base64.b64encode(salt).decode(),
              "payload": base64.b64encode(seal(plaintext, key, b"fuzz-nonce12")).decode()}
    return compact(header)


def backup_seeds():
    seeds = [backup(s) for s in payload_seeds()[:3]]
    seeds.append(backup(compact({"vault": {}, "attachments": {}}), password="another password"))
    seeds.append(backup(b"not json at all"))
    seeds.append(backup(compact({"vault": {}}), kdf=dict(CHEAP, memory=16, parallelism=2)))
    for text, value in literals("core/backup/*_test.cpp"):
        if isinstance(value, dict) and ("format" in value or "app" in value):
            seeds.append(text)
    return seeds


def keyfile(data_key, kdf=CHEAP, password=MASTER_PASSWORD, hint="my hint", salt=b"keyfile-salt-16b"):
    kek = derive(password, salt, kdf)
    value = {"version": 2, "kdf": kdf, "salt": base64.b64encode(salt).decode(),
             "wrappedKey": base64.b64encode(seal(data_key, kek, b"keyfilenonce")).decode()}
    if hint is not None:
        value["hint"] = hint
    return compact(value)


def keyfile_seeds():
    key = bytes(range(32))
    return [keyfile(key), keyfile(key, hint=None), keyfile(key, hint=""),
            keyfile(key, password="wrong"), keyfile(key[:16]),
            keyfile(key, kdf=dict(CHEAP, memory=32, iterations=2, parallelism=2), hint="힌트"),
            compact({"version": 2, "kdf": dict(CHEAP, memory=19456, iterations=3), "salt": "AAAAAAAAAAAAAAAAAAAAAA==",
                     "wrappedKey": "AAAA", "hint": ""}),
            b'{"version":2,"kdf":{"algo":"argon2id","memory":64,"iterations":1,"parallelism":1},"salt":"not base64!!"}']


def http(*requests, seed=0):
    return bytes([seed]) + b"".join(requests)


def http_seeds():
    get = b"GET /ping HTTP/1.1\r\nHost: 127.0.0.1:8787\r\nX-Echo: hi\r\n\r\n"
    post = (b"POST /api/entries HTTP/1.1\r\nHost: 127.0.0.1:8787\r\nContent-Type: application/json\r\n"
            b"Content-Length: 11\r\n\r\n{\"a\":\"b\"}\r\n")
    chunked = (b"POST /slow HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n"
               b"5\r\nhello\r\n0\r\n\r\n")
    expect = (b"PUT /api/entries/x HTTP/1.1\r\nHost: h\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n{}")
    head = b"HEAD /zorrel HTTP/1.1\r\nHost: h\r\n\r\n"
    http10 = b"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n"
    close = b"GET /crlf HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n"
    throw = b"DELETE /throw HTTP/1.1\r\nHost: h\r\n\r\n"
    big = b"POST /x HTTP/1.1\r\nHost: h\r\nContent-Length: 9999999\r\n\r\nabc"
    bad = b"GET / HTTP/1.1\r\nHost h\r\n\r\n"
    many = b"GET / HTTP/1.1\r\n" + b"".join(b"X-H%d: v\r\n" % i for i in range(70)) + b"\r\n"
    return [http(get), http(get, seed=5), http(post, get, seed=3), http(chunked, get, head, seed=7),
            http(expect, seed=2), http(head, http10, seed=1), http(get, close, get, seed=6),
            http(throw, get, seed=4), http(big, seed=3), http(bad), http(many, seed=2),
            http(b"OPTIONS * HTTP/1.1\r\nHost: h\r\n\r\n", b"GET /slow HTTP/1.1\r\n\r\n" * 3, seed=5),
            http(b"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n10000\r\n" + b"a" * 300, seed=4)]


def zorrel_seeds():
    seeds = [text for text, value in literals("features/zorrel/*_test.cpp") if isinstance(value, dict)]
    seeds += [compact({"title": "  Bank  ", "url": " https://bank.example/login ", "userId": "me",
                       "password": "pässword\u0000", "note": "line\nnext"}),
              compact({"title": "t", "url": "javascript:alert(1)", "userId": "u", "password": "p"}),
              compact({"password": MASTER_PASSWORD}),
              compact({"title": "t", "url": "https://a.example", "userId": " ", "password": "p"}),
              b'{"title":"\\ud800","url":"https://a.example","userId":"u","password":"\\u0000"}']
    return seeds


def bookmark_seeds():
    """Bookmark texts (the JSON inside, which the target also sends Base64-encoded), paths, tokens."""
    tmp = os.stat("/tmp")
    real = {"v": 1, "path": "/tmp", "dev": tmp.st_dev, "ino": tmp.st_ino}
    seeds = [compact(real), base64.b64encode(compact(real)),
             compact(dict(real, ino=real["ino"] + 1)), compact(dict(real, v=2)),
             compact({"v": 1, "path": "/tmp/../tmp", "dev": 0, "ino": 0}),
             compact({"v": 1, "path": "relative", "dev": 1, "ino": 1}),
             compact({"v": 1, "path": "/", "dev": -1, "ino": 1.5}),
             b'{"v":1,"path":"/tmp\\u0000x","dev":1,"ino":1}',
             b"/tmp", b"/", b"/tmp/..", b"/proc/self/cwd", b"1", b"0", b"-1", b""]
    return seeds


def png(width, height, color_type, depth, rows, palette=None):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, color_type, 0, 0, 0))
    if palette:
        data += chunk(b"PLTE", palette)
    return data + chunk(b"IDAT", zlib.compress(b"".join(b"\x00" + r for r in rows))) + chunk(b"IEND", b"")


def bmp(width, height):
    row = (b"\xff\x00\x00" * width).ljust((width * 3 + 3) // 4 * 4, b"\x00")
    pixels = row * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def image_seeds():
    """Small pictures of the formats Qt decodes without plug-ins, a GIF, and headers claiming a huge size."""
    seeds = [png(2, 2, 2, 8, [b"\xff\x00\x00\x00\xff\x00"] * 2),
             png(3, 1, 0, 8, [b"\x00\x80\xff"]),
             png(2, 1, 6, 8, [b"\x00\x00\x00\x00\xff\xff\xff\x80"]),
             png(4, 1, 3, 2, [b"\x1b"], palette=b"\x00\x00\x00\xff\xff\xff\x80\x80\x80\x10\x20\x30"),
             png(60000, 60000, 0, 1, [b""]),
             png(30000, 3000, 0, 8, [b""]),
             bmp(3, 2),
             b"P6\n2 2\n255\n" + b"\x00\xff\x00" * 4,
             b"P2\n2 1\n9\n0 9\n",
             b"#define x_width 8\n#define x_height 1\nstatic char x_bits[] = {0x55};\n",
             base64.b64decode("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw=="),
             b"\x89PNG\r\n\x1a\n", b""]
    return seeds


def main():
    write("vault_text", vault_seeds())
    write("backup_payload", payload_seeds())
    write("backup_file", backup_seeds())
    write("keyfile", keyfile_seeds())
    write("http_stream", http_seeds())
    write("zorrel_body", zorrel_seeds())
    write("bookmark_channel", bookmark_seeds())
    write("ocr_channel", image_seeds())


if __name__ == "__main__":
    main()
