#!/usr/bin/env bash
# check-format.sh: checks every .h and .cpp under src/, tests/ and bench/ against the
# repository's .clang-format with Debian's clang-format, names each file that is not
# formatted, and exits 1 if there is any (2 when clang-format is missing).
# Fix a named file with: clang-format -i FILE
set -uo pipefail
cd "$(dirname "$0")/../.."

format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
    echo "check-format: $format is not installed (scripts/entry/setup.sh installs it)" >&2
    exit 2
fi

unformatted=0
checked=0
while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    if ! "$format" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: $file"
        unformatted=$((unformatted + 1))
    fi
done < <(find src tests bench -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$unformatted" -gt 0 ]; then
    echo "check-format: $unformatted of $checked files are not formatted (clang-format -i FILE)" >&2
    exit 1
fi
echo "Format check: $checked files formatted."
