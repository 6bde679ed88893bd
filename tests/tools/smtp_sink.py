#!/usr/bin/python3
"""A local SMTP server for the mail tests: writes every message it takes to a folder.

Usage: smtp_sink.py --port N --dir FOLDER [--mode plain|starttls|tls] [--cert F --key F]
                    [--user U --password P] [--refuse ADDRESS ...] [--refuse-sender ADDRESS ...]

Prints "ready" once it listens and runs until it is killed. Each message is written as
<n>.eml (the bytes as received, headers from the client unchanged) in arrival order, and
<n>.env holds the envelope: "MAIL FROM" and "RCPT TO" lines.
"""
import argparse
import os
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Sink:
    def __init__(self, folder, refused, refused_senders):
        self.folder = folder
        self.refused = {a.lower() for a in refused}
        self.refused_senders = {a.lower() for a in refused_senders}
        self.count = 0
        self.lock = threading.Lock()

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if address.lower() in self.refused_senders:
            return "550 sender refused"
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.refused:
            return "550 mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        with self.lock:
            self.count += 1
            n = self.count
        base = os.path.join(self.folder, "%04d" % n)
        with open(base + ".tmp", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(base + ".env", "w") as f:
            f.write("MAIL FROM %s\n" % envelope.mail_from)
            for r in envelope.rcpt_tos:
                f.write("RCPT TO %s\n" % r)
        os.rename(base + ".tmp", base + ".eml")
        return "250 Message accepted"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--dir", required=True)
    p.add_argument("--mode", default="plain", choices=["plain", "starttls", "tls"])
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user")
    p.add_argument("--password")
    p.add_argument("--refuse", action="append", default=[])
    p.add_argument("--refuse-sender", action="append", default=[])
    a = p.parse_args()

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and a.user is not None
              and auth_data.login.decode() == a.user and auth_data.password.decode() == a.password)
        # handled=False lets the server answer 535 itself on a refusal.
        return AuthResult(success=ok, handled=False)

    kwargs = {"hostname": "127.0.0.1", "port": a.port}
    smtp = {}
    if a.user is not None:
        smtp.update(authenticator=authenticator, auth_required=True)
    context = None
    if a.mode != "plain":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(a.cert, a.key)
    if a.mode == "starttls":
        smtp.update(tls_context=context, require_starttls=True)
    elif a.mode == "tls":
        kwargs["ssl_context"] = context
        smtp.update(auth_require_tls=False)
    else:
        smtp.update(auth_require_tls=False)
    controller = Controller(Sink(a.dir, a.refuse, a.refuse_sender), **kwargs, **smtp)
    controller.start()
    print("ready", flush=True)
    threading.Event().wait()


if __name__ == "__main__":
    sys.exit(main())
