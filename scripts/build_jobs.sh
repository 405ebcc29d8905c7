#!/usr/bin/env bash
# Prints how many compile jobs to run at once: one per core, but no more than the available
# memory allows at 2 GiB per job (the sanitizer build's larger test files take over 2.5 GB).
# LUMEVA_RESERVE_GIB keeps that much memory for something running beside the build.
set -euo pipefail
cores=$(nproc)
available_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
available_kib=$(( available_kib - ${LUMEVA_RESERVE_GIB:-0} * 1024 * 1024 ))
by_memory=$(( available_kib / (2 * 1024 * 1024) ))
jobs=$(( by_memory < cores ? by_memory : cores ))
echo $(( jobs < 1 ? 1 : jobs ))
