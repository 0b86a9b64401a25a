#!/usr/bin/python3
"""An independent reader and writer of Quorin backup files, used by the C++ tests to check that
the app's files follow the format and that files written elsewhere restore in the app.

  backup_tool.py read FILE PASSWORD
      prints {"header": <the header without "payload">, "plaintext": <the decrypted JSON>}
  backup_tool.py write FILE PASSWORD PLAINTEXT_FILE [--memory N] [--iterations N]
                 [--parallelism N] [--app TEXT] [--version N]
      seals the bytes of PLAINTEXT_FILE as the payload and writes a backup file
"""

import argparse
import base64
import json
import os
import sys

from argon2.low_level import Type, hash_secret_raw
from cryptography.hazmat.primitives.ciphers.aead import AESGCM


def derive(password, salt, memory, iterations, parallelism):
    return hash_secret_raw(password.encode("utf-8"), salt, time_cost=iterations,
                           memory_cost=memory, parallelism=parallelism, hash_len=32,
                           type=Type.ID, version=0x13)


def read(args):
    with open(args.file, "rb") as f:
        header = json.loads(f.read().decode("utf-8"))
    if header.get("format") != "quorin-backup":
        sys.exit("not a backup")
    kdf = header["kdf"]
    key = derive(args.password, base64.b64decode(header["salt"], validate=True),
                 kdf["memory"], kdf["iterations"], kdf["parallelism"])
    sealed = base64.b64decode(header["payload"], validate=True)
    nonce, tag, ciphertext = sealed[:12], sealed[12:28], sealed[28:]
    plaintext = AESGCM(key).decrypt(nonce, ciphertext + tag, None)
    del header["payload"]
    json.dump({"header": header, "plaintext": json.loads(plaintext.decode("utf-8"))},
              sys.stdout, ensure_ascii=False, separators=(",", ":"))


def write(args):
    with open(args.plaintext, "rb") as f:
        plaintext = f.read()
    salt = os.urandom(16)
    key = derive(args.password, salt, args.memory, args.iterations, args.parallelism)
    nonce = os.urandom(12)
    sealed = AESGCM(key).encrypt(nonce, plaintext, None)  # ciphertext followed by the tag
    payload = nonce + sealed[-16:] + sealed[:-16]
    header = {
        "app": args.app,
        "format": "quorin-backup",
        "version": args.version,
        "createdAt": "2027-03-01T09:05:00.000",
        "kdf": {"algo": "argon2id", "memory": args.memory, "iterations": args.iterations,
                "parallelism": args.parallelism},
        "salt": base64.b64encode(salt).decode("ascii"),
        "payload": base64.b64encode(payload).decode("ascii"),
    }
    with open(args.file, "wb") as f:
        f.write(json.dumps(header, separators=(",", ":")).encode("utf-8"))


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    reader = commands.add_parser("read")
    reader.add_argument("file")
    reader.add_argument("password")
    reader.set_defaults(run=read)
    writer = commands.add_parser("write")
    writer.add_argument("file")
    writer.add_argument("password")
    writer.add_argument("plaintext")
    writer.add_argument("--memory", type=int, default=19456)
    writer.add_argument("--iterations", type=int, default=3)
    writer.add_argument("--parallelism", type=int, default=1)
    writer.add_argument("--app", default="quorin")
    writer.add_argument("--version", type=int, default=2)
    writer.set_defaults(run=write)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
