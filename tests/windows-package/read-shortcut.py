#!/usr/bin/python3
"""Prints what a Windows shortcut (.lnk) points at, one "name=value" line each:
target, arguments, working_dir, icon, icon_index, and name (its description).

    read-shortcut.py FILE.lnk
"""
import struct
import sys

HAS_TARGET_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
HAS_NAME = 0x04
HAS_RELATIVE_PATH = 0x08
HAS_WORKING_DIR = 0x10
HAS_ARGUMENTS = 0x20
HAS_ICON_LOCATION = 0x40
IS_UNICODE = 0x80
HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")
VOLUME_ID_AND_LOCAL_BASE_PATH = 0x01


def c_string(data, offset, width):
    """The NUL-terminated string at offset: ANSI (width 1) or UTF-16 (width 2)."""
    end = offset
    while data[end:end + width] != b"\0" * width:
        end += width
    raw = data[offset:end]
    return raw.decode("utf-16-le" if width == 2 else "cp1252")


def local_target(link_info):
    """The target's path from the LinkInfo structure, the Unicode form where present."""
    header_size, flags, _, base_offset, _, suffix_offset = struct.unpack_from("<6I", link_info, 4)
    if not flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
        raise ValueError("the shortcut does not point at a local file")
    if header_size >= 0x24:
        base_unicode, suffix_unicode = struct.unpack_from("<2I", link_info, 0x1C)
        return c_string(link_info, base_unicode, 2) + c_string(link_info, suffix_unicode, 2)
    return c_string(link_info, base_offset, 1) + c_string(link_info, suffix_offset, 1)


def read_shortcut(data):
    header_size, clsid, flags = struct.unpack_from("<I16sI", data, 0)
    if header_size != HEADER_SIZE or clsid != LINK_CLSID:
        raise ValueError("not a shell link")
    (icon_index,) = struct.unpack_from("<i", data, 0x38)
    position = HEADER_SIZE
    if flags & HAS_TARGET_ID_LIST:
        (id_list_size,) = struct.unpack_from("<H", data, position)
        position += 2 + id_list_size
    fields = {"target": "", "icon_index": str(icon_index)}
    if flags & HAS_LINK_INFO:
        (link_info_size,) = struct.unpack_from("<I", data, position)
        fields["target"] = local_target(data[position:position + link_info_size])
        position += link_info_size
    width = 2 if flags & IS_UNICODE else 1
    for flag, name in ((HAS_NAME, "name"), (HAS_RELATIVE_PATH, "relative_path"),
                       (HAS_WORKING_DIR, "working_dir"), (HAS_ARGUMENTS, "arguments"),
                       (HAS_ICON_LOCATION, "icon")):
        if flags & flag:
            (count,) = struct.unpack_from("<H", data, position)
            position += 2
            raw = data[position:position + count * width]
            position += count * width
            # Some writers count a terminating NUL in the length.
            fields[name] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
    return fields


def main():
    with open(sys.argv[1], "rb") as shortcut:
        fields = read_shortcut(shortcut.read())
    for name in ("target", "arguments", "working_dir", "icon", "icon_index", "name"):
        print(f"{name}={fields.get(name, '')}")


if __name__ == "__main__":
    main()
