#!/usr/bin/python3
"""Fetch as a whole process against the sqlite3 shell, in the same go.

Builds a generated directory of 60,000 sites, puts the same searchable sites (key, name and
description) into an SQLite table, then runs each query in turn as `scentry-tool fetch` and as
the sqlite3 shell selecting the same rows, and prints each one's median wall time and their
ratio. Both write their rows to /dev/null.

    /usr/bin/python3 bench/fetch_vs_sqlite.py [BUILD_DIR] [ROUNDS]
"""

import pathlib
import sqlite3
import statistics
import struct
import subprocess
import sys
import tempfile
import time

SITES = 60000
SEARCH_RECORD = 108
NAME_WIDTH = 100
QUERIES = [["eng"], ["sales"], ["sales", "manager"], ["nurs"], ["remote", "developer"],
           ["xylophonist"], ["a"]]


def run(command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


def build_directory(tool, folder):
    exports = folder / "exports"
    listed = subprocess.run([tool, "generate", str(SITES), str(exports)], check=True,
                            capture_output=True, text=True).stdout.split()
    program = folder / "program"
    program.mkdir()
    run([tool, "pack", "--cnv", str(program)] + listed)
    run([tool, "build", str(program)])
    return program


def prefixed_text(data, offset):
    (length,) = struct.unpack_from("<h", data, offset)
    text = data[offset + 2:offset + 2 + max(length, 0)].decode("cp1252", errors="replace")
    return text, offset + 2 + max(length, 0)


def searchable_sites(program):
    """The sites Fetch searches: "jobsear.dat"'s names, with their descriptions."""
    data = program / "data"
    names = (data / "jobsear.dat").read_bytes()
    details = (data / "jobsite.dat").read_bytes()
    count = int((data / "srchcnt.dat").read_text(encoding="cp1252").split()[0])
    for start in range(0, min(count, len(names) // SEARCH_RECORD) * SEARCH_RECORD,
                       SEARCH_RECORD):
        (position,) = struct.unpack_from("<i", names, start + 4)
        if position < 0:
            break
        name = names[start + 8:start + 8 + NAME_WIDTH].decode("cp1252", errors="replace")
        _, offset = prefixed_text(details, position - 1 + 6)
        description, _ = prefixed_text(details, offset)
        description = "" if description.strip() == "N/A" else description
        yield f"s{position}", name.strip(), description


def make_table(program, database):
    with sqlite3.connect(database) as db:
        db.execute("CREATE TABLE sites (key TEXT, name TEXT, description TEXT)")
        db.executemany("INSERT INTO sites VALUES (?, ?, ?)", searchable_sites(program))


def timed(command, rounds):
    times = []
    for _ in range(rounds):
        started = time.perf_counter()
        run(command)
        times.append((time.perf_counter() - started) * 1000)
    return times


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    tool = str(build / "tools" / "scentry-tool")
    with tempfile.TemporaryDirectory() as work:
        folder = pathlib.Path(work)
        program = build_directory(tool, folder)
        database = folder / "sites.db"
        make_table(program, database)
        print(f"{'query':<22} {'scentry-tool fetch':>19} {'sqlite3':>9}  ratio")
        worst = 0.0
        for words in QUERIES:
            where = " OR ".join(f"name LIKE '%{word}%'" for word in words)
            fetch = [tool, "fetch", str(program)] + words
            select = ["sqlite3", str(database),
                      f"SELECT key, name, description FROM sites WHERE {where}"]
            fetch_times, select_times = [], []
            for _ in range(rounds):
                fetch_times += timed(fetch, 1)
                select_times += timed(select, 1)
            ratio = statistics.median(fetch_times) / statistics.median(select_times)
            worst = max(worst, ratio)
            print(f"{' '.join(words):<22} {statistics.median(fetch_times):16.1f} ms "
                  f"{statistics.median(select_times):6.1f} ms  {ratio:.2f} x")
        print(f"fetch: at most {worst:.2f} x the sqlite3 shell")


if __name__ == "__main__":
    main()
