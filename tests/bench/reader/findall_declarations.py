#!/usr/bin/env python3
"""The reference a colour file's load is measured beside: the file read and
its declarations found with one regular expression, as a short script would
find them (name and the text up to ";" or the line end).

    findall_declarations.py FILE

Prints the seconds of the best of three reads and searches and how many
declarations they found."""
import re
import sys
import time

DECLARATION = re.compile(rb"#declare\s+(\w+)\s*=\s*([^;\r\n]*)")


def main(path, rounds=3):
    best = None
    found = []
    for _ in range(rounds):
        start = time.perf_counter()
        with open(path, "rb") as file:
            found = DECLARATION.findall(file.read())
        seconds = time.perf_counter() - start
        best = seconds if best is None else min(best, seconds)
    print(f"{best:.6f} {len(found)}")


if __name__ == "__main__":
    main(sys.argv[1])
