#!/usr/bin/env bash
# The PDF report route of veltro-cli and the report program, as a reader sees their files.
# Usage: check_pdf_report.sh VELTRO_CLI PROGRAM_DIR FIXTURE GOLDEN_DESCRIPTION
set -uo pipefail
cli=("$1" --program-dir "$2" --settings "$(mktemp -d)/settings.ini")
report="$2/PDF_Report/report"
fixture=$3
golden=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_eq() { [[ $2 == "$3" ]] || fail "$1: expected '$3', got '$2'"; }

"${cli[@]}" pdf-report "$fixture" --sub --date 2024-05-17 --out "$work/p.pdf" --description "$work/p.txt" \
  || fail "pdf-report exits 0"
cmp "$work/p.txt" "$golden" || fail "the description equals $golden"
pages=$(pdfinfo "$work/p.pdf" | sed -n 's/^Pages: *//p')
[[ -n $pages && $pages -ge 2 ]] || fail "a PDF of at least two pages, got '$pages'"
text=$(pdftotext -layout "$work/p.pdf" -)
for wanted in 'Test Report' 'Serial No.:' 'J. Meier' 'Building 7, Hall A' 'All circuits of the factory tested.' \
              'Next inspection due in four years.'; do
  grep -qF -- "$wanted" <<<"$text" || fail "the text holds '$wanted'"
done
expect_eq "the footer on every page" "$(grep -c 'Elektro Muster GmbH, Tel. 0123 456789' <<<"$text")" "$pages"
# The numbered lines read 1 … 5 in order.
numbers=$(grep -oE '^ *[0-9]+ {2,}[A-Z]' <<<"$text" | grep -oE '^ *[0-9]+' | tr -d ' ' | tr '\n' ' ')
expect_eq "the item numbers" "$numbers" "1 2 3 4 5 "

# The report program on its own: a description gives a PDF beside it or where asked; an empty one fails.
"$report" "$work/p.txt" "$work/d.pdf" 2>/dev/null || fail "report exits 0"
[[ -s $work/d.pdf ]] || fail "report writes the PDF asked for"
cp "$work/p.txt" "$work/ExportForPDFPrint.txt"
"$report" "$work/ExportForPDFPrint.txt" 2>/dev/null || fail "report exits 0 with the default name"
[[ -s $work/ExportForPDFPrint.pdf ]] || fail "report writes ExportForPDFPrint.pdf beside the description"
: >"$work/e.txt"
"$report" "$work/e.txt" 2>/dev/null && fail "report fails on an empty description"
[[ ! -e $work/e.pdf && ! -e $work/ExportForPDFPrint.pdf.new ]] || fail "no file from an empty description"

# An unknown item: status 1, nothing published.
"${cli[@]}" pdf-report "$fixture" --item 999999 --out "$work/none.pdf" --description "$work/none.txt" 2>/dev/null
expect_eq "unknown item status" "$?" 1
[[ ! -e $work/none.pdf && ! -e $work/none.txt ]] || fail "nothing published for an unknown item"

exit $((failures > 0))
