#!/usr/bin/env python3
"""The rights notice names every library the client links.

Reads the shared libraries the client program names (its ELF DT_NEEDED entries) and the rights
notice of the information dialog (content/mst/dialog.csv, row GameClose_Information_Rights).
Every library must be known to LIBRARIES below, and the notice must name what it is known as:
a library linked that the table does not know, or one the notice leaves out, fails.

Libraries compiled into the program from headers (Boost, the JSON library) leave no entry in
the program; they are in COMPILED_IN, and the notice must name them as well.

Usage: check_notice.py <client program> <dialog.csv>
"""
import csv
import re
import struct
import sys

NOTICE_ROW = "GameClose_Information_Rights"

# The start of a library's file name -> the name the notice gives it.
LIBRARIES = {
    "libSDL2-2.0": "SDL2",
    "libepoxy": "libepoxy",
    "libfreetype": "FreeType",
    "libharfbuzz": "HarfBuzz",
    "libfontconfig": "Fontconfig",
    "libicuuc": "ICU",
    "libicui18n": "ICU",
    "libcurl": "libcurl",
    "libssl": "OpenSSL",
    "libcrypto": "OpenSSL",
    "libz": "zlib",
    "libpng16": "libpng",
    "libzip": "libzip",
    "libxml2": "libxml2",
    "libsndfile": "libsndfile",
    "libopenal": "OpenAL Soft",
    "libasound": "ALSA",
    "libavformat": "libavformat",
    "libavcodec": "libavcodec",
    "libavutil": "libavutil",
    "libswscale": "libswscale",
    "libswresample": "libswresample",
    "libcpp-httplib": "cpp-httplib",
    "libastcenc": "ASTC Encoder",
    "libc": "GNU C Library",
    "libm": "GNU C Library",
    "libresolv": "GNU C Library",
    "libpthread": "GNU C Library",
    "libdl": "GNU C Library",
    "librt": "GNU C Library",
    "ld-linux-x86-64": "GNU C Library",
    "libstdc++": "libstdc++",
    "libgcc_s": "libgcc",
}
COMPILED_IN = ["Boost", "JSON for Modern C++"]

DT_NEEDED, DT_STRTAB = 1, 5
PT_DYNAMIC, PT_LOAD = 2, 1


def needed_libraries(path):
    """The DT_NEEDED names of a 64-bit little-endian ELF program."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        raise SystemExit(f"{path}: not a 64-bit little-endian ELF program")
    phoff, = struct.unpack_from("<Q", data, 0x20)
    phentsize, phnum = struct.unpack_from("<HH", data, 0x36)
    loads, dynamic = [], None
    for i in range(phnum):
        p_type, _, p_offset, p_vaddr, _, p_filesz, _, _ = struct.unpack_from("<IIQQQQQQ", data, phoff + i * phentsize)
        if p_type == PT_LOAD:
            loads.append((p_vaddr, p_offset, p_filesz))
        elif p_type == PT_DYNAMIC:
            dynamic = (p_offset, p_filesz)
    if dynamic is None:
        return []
    entries = []
    for off in range(dynamic[0], dynamic[0] + dynamic[1], 16):
        tag, value = struct.unpack_from("<qQ", data, off)
        if tag == 0:
            break
        entries.append((tag, value))
    strtab = next(v for t, v in entries if t == DT_STRTAB)
    # The string table's address is a virtual one: its place in the file is in a loaded segment.
    base = next(off + strtab - va for va, off, size in loads if va <= strtab < va + size)
    names = []
    for tag, value in entries:
        if tag == DT_NEEDED:
            end = data.index(b"\0", base + value)
            names.append(data[base + value:end].decode())
    return names


def known_as(soname):
    stem = re.sub(r"\.so(\..*)?$", "", soname)
    return LIBRARIES.get(stem)


def notice_text(dialog_csv):
    with open(dialog_csv, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            if row["id"] == NOTICE_ROW:
                return row["message"]
    raise SystemExit(f"{dialog_csv}: no row {NOTICE_ROW}")


def main():
    program, dialog_csv = sys.argv[1:3]
    notice = notice_text(dialog_csv)
    faults = []
    linked = needed_libraries(program)
    if not linked:
        faults.append(f"{program} names no shared library: the check reads nothing")
    for soname in linked:
        name = known_as(soname)
        if name is None:
            faults.append(f"the client links {soname}, which this check does not know: add it to the rights "
                          f"notice ({NOTICE_ROW}) with its licence and notice, and to LIBRARIES in {__file__}")
        elif name not in notice:
            faults.append(f"the client links {soname} ({name}), which the rights notice does not name")
    for name in COMPILED_IN:
        if name not in notice:
            faults.append(f"the client is compiled with {name}, which the rights notice does not name")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"the rights notice names all {len(linked)} libraries the client links")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
