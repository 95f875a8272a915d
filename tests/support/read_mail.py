#!/usr/bin/python3
"""Reads one mail from standard input as a mail reader would, with Python's email package under
its strict policy, and prints what it found as JSON: the defects of the message and of each
header, the date with its zone, the decoded subject and the decoded body text."""

import email.policy
import json
import sys
from email.parser import BytesParser


def main():
    raw = sys.stdin.buffer.read()
    found = {"error": None, "defects": [], "headerDefects": {}, "date": None,
             "dateHasZone": False, "subject": None, "body": None}
    try:
        message = BytesParser(policy=email.policy.strict).parsebytes(raw)
        found["defects"] = [repr(d) for d in message.defects]
        for name, value in message.items():
            defects = getattr(value, "defects", ())
            if defects:
                found["headerDefects"][name] = [repr(d) for d in defects]
        date = message["Date"].datetime if message["Date"] is not None else None
        if date is not None:
            found["date"] = date.isoformat()
            found["dateHasZone"] = date.tzinfo is not None
        found["subject"] = str(message["Subject"]) if message["Subject"] is not None else None
        found["body"] = message.get_content()
    except Exception as failure:  # the strict policy raises on what it cannot accept
        found["error"] = "%s: %s" % (type(failure).__name__, failure)
    json.dump(found, sys.stdout)


if __name__ == "__main__":
    main()
