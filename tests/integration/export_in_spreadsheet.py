#!/usr/bin/env python3
"""Reads an export file as LibreOffice Calc reads it and checks that every cell lands where it was written.

    export_in_spreadsheet.py WORK_DIR PROJECT CLI [CLI_OPTION ...]

Exports PROJECT with veltro-cli twice (TAB and CR LF, ";" and LF), lets soffice convert each file into a
spreadsheet (every column imported as text, Windows-1252, '"' as text qualifier) and the spreadsheet back
into UTF-8 CSV, and compares: every row has the header's field count and every cell equals the exported one.
"""
import csv
import os
import shutil
import subprocess
import sys

work, project = sys.argv[1:3]
cli = sys.argv[3:]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
profile = "file://" + os.path.join(work, "profile")
failures = []

for name, delimiter, eol, separator_code in (("tab", "tab", "crlf", 9), ("semicolon", "semicolon", "lf", 59)):
    exported = os.path.join(work, name + ".txt")
    subprocess.run(cli + ["export", project, "--sub", "--delimiter", delimiter, "--eol", eol, "--out", exported],
                   check=True)
    raw = open(exported, "rb").read()
    line_end = b"\r\n" if eol == "crlf" else b"\n"
    separator = "\t" if delimiter == "tab" else ";"
    # Every cell is followed by the delimiter: the last piece of a line is empty.
    rows = [line.split(separator)[:-1] for line in raw.decode("cp1252").split(line_end.decode())[:-1]]
    columns = max(len(row) for row in rows)
    formats = "/".join(f"{column}/2" for column in range(1, columns + 2))
    sheet_dir = os.path.join(work, name + "_sheet")
    subprocess.run(["soffice", "--headless", f"-env:UserInstallation={profile}",
                    f"--infilter=Text - txt - csv (StarCalc):{separator_code},34,1,1,{formats}",
                    "--convert-to", "xlsx", "--outdir", sheet_dir, exported], check=True, stdout=subprocess.DEVNULL)
    csv_dir = os.path.join(work, name + "_csv")
    subprocess.run(["soffice", "--headless", f"-env:UserInstallation={profile}",
                    "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", csv_dir,
                    os.path.join(sheet_dir, name + ".xlsx")], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(csv_dir, name + ".csv"), newline="", encoding="utf-8") as sheet:
        read = list(csv.reader(sheet))
    if len(read) != len(rows):
        failures.append(f"{name}: {len(read)} rows in the spreadsheet, {len(rows)} exported")
    for number, (written, cells) in enumerate(zip(rows, read)):
        if len(cells) != len(rows[0]):
            failures.append(f"{name} row {number}: {len(cells)} fields, the header has {len(rows[0])}")
        elif cells != written:
            failures.append(f"{name} row {number}: {cells} read, {written} written")

print("\n".join(failures) if failures else "every cell in its place")
sys.exit(1 if failures else 0)
