#!/usr/bin/env bash
# The PDF report of veltro-cli as a reader sees it, through poppler's pdfinfo and pdftotext.
# Usage: check_report_pdf.sh VELTRO_CLI PROGRAM_DIR FIXTURE
set -uo pipefail
cli=("$1" --program-dir "$2" --settings "$(mktemp -d)/settings.ini")
fixture=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_eq() { [[ $2 == "$3" ]] || fail "$1: expected '$3', got '$2'"; }

out=$("${cli[@]}" report "$fixture" --sub --date 2024-05-17 --pdf "$work/r.pdf")
[[ $? -eq 0 ]] || fail "report exits 0"
pages=$(sed -n 's/^pages: \([0-9]*\)$/\1/p' <<<"$out")
[[ -n $pages && $pages -ge 2 ]] || fail "pages: N with N >= 2, got '$out'"
expect_eq "pdfinfo pages" "$(pdfinfo "$work/r.pdf" | sed -n 's/^Pages: *//p')" "$pages"
text=$(pdftotext -layout "$work/r.pdf" -)
expect_eq "a page caption on every page" "$(grep -c 'Page' <<<"$text")" "$pages"
expect_eq "the footer on every page" "$(grep -c 'Elektro Muster GmbH, Tel. 0123 456789' <<<"$text")" "$pages"
expect_eq "the title on every page" "$(grep -c 'Test Report' <<<"$text")" "$pages"
expect_eq "the comments once" "$(grep -c 'Next inspection due in four years.' <<<"$text")" 1
for wanted in 'J. Meier' 'A. Huber' 'Building 7, Hall A' 'Serial No.:' '12345678' 'Veltro Instruments' 'Ω' \
              'low voltage circuits'; do
  grep -qF -- "$wanted" <<<"$text" || fail "the text holds '$wanted'"
done
# The comments stand on the last page, after the last row.
last=$(pdftotext -layout -f "$pages" -l "$pages" "$work/r.pdf" -)
grep -q 'All circuits of the factory tested.' <<<"$last" || fail "the comments on the last page"

# The number column (the left 20 points inside the 10 mm margin) reads 1 … n, each once, in order.
numbers=$(for ((p = 1; p <= pages; p++)); do
  pdftotext -f $p -l $p -x 28 -y 0 -W 22 -H 842 "$work/r.pdf" - | grep -E '^[0-9]+$'
done | tr '\n' ' ')
expect_eq "the numbers of the number column" "$numbers" "1 2 3 4 5 "

# The low detail level prints fewer lines.
"${cli[@]}" report "$fixture" --sub --level low --pdf "$work/low.pdf" >/dev/null 2>&1 || fail "low report"
full_lines=$(grep -c . <<<"$text")
low_lines=$(pdftotext -layout "$work/low.pdf" - | grep -c .)
((low_lines < full_lines)) || fail "low prints fewer lines ($low_lines) than full ($full_lines)"

# An unknown item: status 1, the reason, no file; an earlier file stays as it was.
err=$("${cli[@]}" report "$fixture" --item 999999 --pdf "$work/missing.pdf" 2>&1 >/dev/null)
expect_eq "unknown item status" "$?" 1
grep -q 'No structure item with the ID' <<<"$err" || fail "unknown item message, got '$err'"
[[ ! -e $work/missing.pdf ]] || fail "no file for an unknown item"
echo old >"$work/old.pdf"
"${cli[@]}" report "$fixture" --item 999999 --pdf "$work/old.pdf" >/dev/null 2>&1
expect_eq "an earlier file after a failed run" "$(cat "$work/old.pdf")" old

# Without any font: status 1, the reason, no file.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$work/font-cache</cachedir></fontconfig>
CONF
err=$(FONTCONFIG_FILE="$work/fonts.conf" "${cli[@]}" report "$fixture" --sub --pdf "$work/nofont.pdf" 2>&1 >/dev/null)
expect_eq "no font status" "$?" 1
grep -q 'No font' <<<"$err" || fail "no font message, got '$err'"
[[ ! -e $work/nofont.pdf ]] || fail "no file without a font"

# Wrong usage.
"${cli[@]}" report "$fixture" --sub >/dev/null 2>&1
expect_eq "no --pdf is wrong usage" "$?" 2
"${cli[@]}" report "$fixture" --date 17.05.2024 --pdf "$work/x.pdf" >/dev/null 2>&1
expect_eq "a date not YYYY-MM-DD is wrong usage" "$?" 2

exit $((failures > 0))
