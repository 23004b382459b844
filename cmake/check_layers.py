#!/usr/bin/env python3
"""Checks every quoted include under a source folder against the layer table.

    check_layers.py <layer table> <source folder>

Prints one line per include that crosses the table, as "file:line: ...", and exits 1 if there is
any; exits 2 when the table or the folder cannot be read.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            folder, sep, allowed = line.partition(":")
            if not sep:
                raise ValueError(f"{path}:{number}: expected 'folder: folders'")
            table[folder.strip()] = set(allowed.split()) | {folder.strip()}
    return table


def layer_of(relative_path):
    """The folder of a path relative to the source folder; "." for a file at its top."""
    parts = relative_path.split("/")
    return parts[0] if len(parts) > 1 else "."


def target_of(including_file, included, source_root):
    """The source-relative path an include names, or None when it names no file of ours."""
    # An include is looked up beside the including file first, then from the top of src/.
    beside = os.path.normpath(os.path.join(os.path.dirname(including_file), included))
    if os.path.exists(beside):
        return os.path.relpath(beside, source_root)
    from_top = os.path.normpath(os.path.join(source_root, included))
    if os.path.exists(from_top):
        return os.path.relpath(from_top, source_root)
    return None


def check(table, source_root):
    faults = []
    for folder, _, files in sorted(os.walk(source_root)):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, source_root)
            layer = layer_of(relative)
            allowed = table.get(layer)
            with open(path, encoding="utf-8", errors="replace") as lines:
                for number, line in enumerate(lines, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = target_of(path, match.group(1), source_root)
                    if target is None or target.startswith(".."):
                        if target is not None:
                            faults.append(f"{relative}:{number}: includes {match.group(1)}, "
                                          "outside the source folder")
                        continue
                    target_layer = layer_of(target)
                    if allowed is None:
                        faults.append(f"{relative}:{number}: folder '{layer}' is not in the "
                                      "layer table")
                    elif target_layer not in allowed:
                        faults.append(f"{relative}:{number}: '{layer}' may not include "
                                      f"'{target_layer}' ({match.group(1)})")
    return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        table = read_table(sys.argv[1])
    except (OSError, ValueError) as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    if not os.path.isdir(sys.argv[2]):
        print(f"check_layers: no folder {sys.argv[2]}", file=sys.stderr)
        return 2
    faults = check(table, os.path.abspath(sys.argv[2]))
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} include(s) across the layers in {sys.argv[1]}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
