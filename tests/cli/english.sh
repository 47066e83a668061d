#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The console speaks English whatever the locale: scripts read its tags and texts. The same
# script under a German locale prints byte for byte what it prints under the C locale, help
# topics, tips, boxes, advice and history included, although the German data files lie beside
# the English ones.
#
#   english.sh CANOPIA_CLI
set -eu
cli=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

script='new 200 2 novice
buy seeds "Master Kush"
buy compost "Multipurpose compost"
buy compost "3.5 inch pots (Ten pack)"
germinate 1
step 6h
done
done
done
done
done
done
done
done
done
done
done
done
done
done
done
done
pot bag=1 size=3.5
done
done
done
done
done
done
done
done
done
done
done
done
done
done
done
done
show
tip
chart
quit
'
run() {   # NAME locale settings...
  name=$1
  shift
  mkdir -p "$tmp/$name"
  printf '%s' "$script" | env -i PATH="$PATH" HOME="$tmp/$name" XDG_DATA_HOME="$tmp/$name/data" \
    CANOPIA_SHOW_TIPS_AT_STARTUP=1 "$@" "$cli" --seed 7 --game-dir "$tmp/$name/game" >"$tmp/$name.out" 2>&1 || true
}
run C LANG=C LC_ALL=C
run de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LC_MESSAGES=de_DE.UTF-8 LANGUAGE=de
[ -s "$tmp/C.out" ] || { echo "error: the console printed nothing" >&2; exit 1; }
grep -q '^box: ' "$tmp/C.out" || { echo "error: the script showed no message box" >&2; exit 1; }
if ! cmp -s "$tmp/C.out" "$tmp/de.out"; then
  diff "$tmp/C.out" "$tmp/de.out" | head -20 >&2
  echo "error: the console's output changes with a German locale" >&2
  exit 1
fi
echo "the console stays English under a German locale: ok"
