#!/usr/bin/env bash
# The English man pages (install/en/) name every option and section the German
# ones name, so neither falls behind when an option is added.
set -euo pipefail
install=$1
options() { grep -o '\\-\\-[a-z0-9]*\(\\-[a-z0-9]*\)*\|^\.B[IR]* \\-[a-z0-9]\b' "$1" | sed 's/^\.B[IR]* //' | sort -u; }
sections() { grep -c '^\.SH' "$1"; }
status=0
for page in lobara lobara-render; do
    if ! diff <(options "$install/$page.1") <(options "$install/en/$page.1"); then
        echo "FAIL: $page.1 and en/$page.1 name other options (< German, > English): tell them in both" >&2
        status=1
    fi
    if [ "$(sections "$install/$page.1")" != "$(sections "$install/en/$page.1")" ]; then
        echo "FAIL: $page.1 has $(sections "$install/$page.1") sections, en/$page.1 $(sections "$install/en/$page.1")" >&2
        status=1
    fi
done
exit $status
