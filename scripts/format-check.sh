#!/usr/bin/env bash
# scripts/format-check.sh [--fix]: every C++ file of the tree against .clang-format. Fails, naming
# the files, when one differs; --fix formats them in place. The layout is the one Debian 12's
# clang-format (version 14) gives; another major version may lay some lines out otherwise, so with
# one the check says so and is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
want=14
if ! command -v clang-format >/dev/null; then
  echo "clang-format not found (Debian package clang-format)"
  exit 1
fi
have="$(clang-format --version | sed -E 's/.*version ([0-9]+).*/\1/')"
if [ "$have" != "$want" ]; then
  echo "clang-format $have is not version $want, which the tree is laid out with: the format check is skipped."
  exit 0
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o -path './build-*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run -Werror 2>&1 |
  sed -nE 's/^([^:]+\.(cpp|h)):[0-9]+:[0-9]+: error:.*/\1/p' | sort -u)
if [ "${#bad[@]}" -gt 0 ]; then
  echo "These files differ from .clang-format (scripts/format-check.sh --fix formats them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "Every C++ file follows .clang-format (${#files[@]} files)."
