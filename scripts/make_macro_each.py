#!/usr/bin/env python3
"""Writes src/system/MacroEach.h: macro loops over up to N entries, dispatched by their count."""
import pathlib
import sys

N = 256
out = pathlib.Path(__file__).resolve().parent.parent / "src/system/MacroEach.h"
lines = [
    "// Macro loops over a list of entries, each entry passed to a macro with a context.",
    "// Written by scripts/make_macro_each.py; do not edit by hand.",
    "//",
    "//   LUMEVA_EACH(m, ctx, a, b, c)       ->  m(ctx, a) m(ctx, b) m(ctx, c)",
    "//   LUMEVA_EACH_LIST(m, ctx, a, b, c)  ->  m(ctx, a), m(ctx, b), m(ctx, c)",
    "//",
    f"// Up to {N} entries; no entries expand to nothing. The loop is chosen by the number of entries,",
    "// so a short list costs the preprocessor a few steps, not a fixed number of rescans.",
    "#pragma once",
    "",
    "#define LUMEVA_EACH(m, ctx, ...) __VA_OPT__(LUMEVA_EACH_CAT_(LUMEVA_EACH_, LUMEVA_EACH_COUNT_(__VA_ARGS__))(m, ctx, __VA_ARGS__))",
    "#define LUMEVA_EACH_LIST(m, ctx, ...) \\",
    "  __VA_OPT__(LUMEVA_EACH_CAT_(LUMEVA_EACH_LIST_, LUMEVA_EACH_COUNT_(__VA_ARGS__))(m, ctx, __VA_ARGS__))",
    "#define LUMEVA_EACH_CAT_(a, b) LUMEVA_EACH_CAT_I_(a, b)",
    "#define LUMEVA_EACH_CAT_I_(a, b) a##b",
    "#define LUMEVA_EACH_COUNT_(...) LUMEVA_EACH_COUNT_I_(__VA_ARGS__, " + ", ".join(str(i) for i in range(N, 0, -1)) + ", )",
    "#define LUMEVA_EACH_COUNT_I_(" + ", ".join(f"_{i}" for i in range(1, N + 1)) + ", n, ...) n",
    "",
    "#define LUMEVA_EACH_1(m, c, a) m(c, a)",
    "#define LUMEVA_EACH_LIST_1(m, c, a) m(c, a)",
]
for i in range(2, N + 1):
    lines.append(f"#define LUMEVA_EACH_{i}(m, c, a, ...) m(c, a) LUMEVA_EACH_{i - 1}(m, c, __VA_ARGS__)")
    lines.append(f"#define LUMEVA_EACH_LIST_{i}(m, c, a, ...) m(c, a), LUMEVA_EACH_LIST_{i - 1}(m, c, __VA_ARGS__)")
out.write_text("\n".join(lines) + "\n")
print(out)
