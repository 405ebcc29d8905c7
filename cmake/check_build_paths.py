#!/usr/bin/env python3
"""Fails when the build would write outside its folder: every absolute path that build.ninja
names (an output, an input, or an argument of a command) lies in the build folder or the source
tree, or is an installed program, library or header the build reads (under /usr, /lib, /bin,
/etc or /opt, or an existing executable file such as the Python interpreter). Any other path,
such as a folder variable that was empty where it was used ("/Album/Card"), is listed.

Usage: cmake/check_build_paths.py BUILD_DIR SOURCE_DIR
"""
import os, re, sys

INSTALLED = ("/usr/", "/lib/", "/lib64/", "/lib32/", "/bin/", "/sbin/", "/etc/", "/opt/", "/dev/null")
# A path starts a word, a quoted text or a -D/-I value, and ends at a space, a quote or a
# separator of the command line.
PATH = re.compile(r"""(?:^|[\s="'(,])(/[^\s"'$:;,()]+)""")


def inside(path, folder):
    return path == folder or path.startswith(folder.rstrip("/") + "/")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, source = (os.path.realpath(a) for a in sys.argv[1:])
    folders = {build, source, os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])}
    files = [os.path.join(build, "build.ninja"), os.path.join(build, "CMakeFiles", "rules.ninja")]
    outside = {}
    for name in files:
        with open(name, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                for path in PATH.findall(line):
                    path = os.path.normpath(path)
                    if any(inside(path, folder) for folder in folders) or (path + "/").startswith(INSTALLED):
                        continue
                    if os.path.isfile(path) and os.access(path, os.X_OK):
                        continue
                    outside.setdefault(path, f"{os.path.relpath(name, build)}:{number}")
    if outside:
        print(f"The build names {len(outside)} paths outside {build} and the source tree {source}:")
        for path, where in sorted(outside.items()):
            print(f"  {path}  ({where})")
        sys.exit(1)
    print(f"Every path the build names is in {build}, the source tree or the installed system.")


if __name__ == "__main__":
    main()
