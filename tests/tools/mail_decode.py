#!/usr/bin/python3
"""Decodes a received message with Python's email package and prints it as JSON:
the header names in order, the decoded From, To and Subject, the plain body and every
attachment's file name, content type and bytes (hex)."""
import json
import sys
from email import policy
from email.parser import BytesParser


def main():
    with open(sys.argv[1], "rb") as f:
        msg = BytesParser(policy=policy.default).parse(f)
    out = {
        "headers": [k for k in msg.keys()],
        "from": str(msg["From"]),
        "to": str(msg["To"]),
        "subject": str(msg["Subject"]),
        "body": "",
        "attachments": [],
        "defects": len(msg.defects),
    }
    body = msg.get_body(preferencelist=("plain",))
    if body is not None:
        out["body"] = body.get_content()
    for part in msg.iter_attachments():
        out["attachments"].append({
            "filename": part.get_filename(),
            "type": part.get_content_type(),
            "data": part.get_payload(decode=True).hex(),
        })
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
