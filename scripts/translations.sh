#!/usr/bin/env bash
# Brings the translations (data/translations/pckorvala_LL.ts) up to date with the texts of
# the code, with Debian's lupdate: new texts come in unfinished, texts no longer in the code
# go. With --check it changes nothing and fails when a file is not up to date or a text has
# no finished translation: an untranslated text is a bug.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
check=false
case "${1:-}" in
    --check) check=true ;;
    "") ;;
    *) echo "Użycie: $0 [--check]" >&2; exit 2 ;;
esac

languages=$(sed -n 's/^ *set(KORVALA_LANGUAGES \(.*\))$/\1/p' CMakeLists.txt)
[ -n "$languages" ] || { echo "Nie znaleziono listy KORVALA_LANGUAGES w CMakeLists.txt." >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=false
for language in $languages; do
    ts=data/translations/pckorvala_$language.ts
    out=$ts
    if $check; then
        out=$scratch/pckorvala_$language.ts
        [ -f "$ts" ] && cp "$ts" "$out"
    fi
    "$lupdate" -silent -no-obsolete -locations none -source-language pl -target-language "$language" \
        -extensions cpp,h,ui -tr-function-alias QT_TRANSLATE_NOOP+=KORVALA_NOOP src -ts "$out"
    # The texts without a finished translation, or with another language's quotation
    # marks, each with its context.
    python3 - "$out" <<'PY' || failed=true
import sys, xml.etree.ElementTree as ET
# Each language's own quotation marks, opening and closing; French sets them apart from the
# quoted words with a no-break space.
QUOTES = {"en": "“”", "de": "„“", "nl": "“”", "fr": "«»", "cs": "„“"}
MARKS = "„”“«»"
root = ET.parse(sys.argv[1]).getroot()
own = QUOTES.get(root.get("language"))
bad = []
for context in root.iter("context"):
    for message in context.iter("message"):
        t = message.find("translation")
        forms = [f.text for f in t.iter("numerusform")] if message.get("numerus") == "yes" else [t.text]
        where = f'{context.findtext("name")}: {message.findtext("source")!r}'
        if t.get("type") == "unfinished" or not all(forms):
            bad.append(where)
        elif own and any(mark in form and mark not in own for form in forms for mark in MARKS):
            bad.append(where + f" (quotation marks of another language; {root.get('language')} uses {own})")
        elif own == "«»" and any(form.count("«") != form.count("«\u00a0") or form.count("»") != form.count("\u00a0»")
                                 for form in forms):
            bad.append(where + " (« and » need a no-break space inside)")
if bad:
    print(f"{sys.argv[1]}: {len(bad)} texts without a finished translation or with wrong marks:", *bad, sep="\n  ", file=sys.stderr)
    sys.exit(1)
PY
    if $check && ! cmp -s "$ts" "$out"; then
        echo "$ts is not up to date with the code: run scripts/translations.sh." >&2
        diff -u "$ts" "$out" | head -40 >&2 || true
        failed=true
    fi
done
! $failed
