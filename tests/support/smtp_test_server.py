#!/usr/bin/python3
"""A mail server for the tests, on a free loopback port.

Prints "PORT <n>" once it listens, then writes every message it accepts into the folder given
by --deliveries as one JSON file (envelope sender, recipients, content as base64), and an empty
file "closed-<n>" whenever a connection has ended. It runs until it is killed or its standard
input closes.
"""

import argparse
import asyncio
import base64
import json
import logging
import os
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Recorder:
    def __init__(self, folder, refused_recipient):
        self.folder = folder
        self.refused_recipient = refused_recipient
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address == self.refused_recipient:
            return "550 5.1.1 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        record = {
            "from": envelope.mail_from,
            "to": envelope.rcpt_tos,
            "content": base64.b64encode(envelope.original_content).decode("ascii"),
        }
        final = os.path.join(self.folder, "mail-%04d.json" % self.count)
        with open(final + ".part", "w", encoding="utf-8") as out:
            json.dump(record, out)
            out.flush()
            os.fsync(out.fileno())
        os.rename(final + ".part", final)
        return "250 OK"


class ClosingRecorder(SMTP):
    """Marks each connection's end, so that tests can wait for it."""

    closed = 0

    def connection_lost(self, error):
        super().connection_lost(error)
        ClosingRecorder.closed += 1
        marker = os.path.join(self.event_handler.folder, "closed-%04d" % ClosingRecorder.closed)
        open(marker, "w").close()


def authenticator_for(user, password):
    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login == user.encode() and auth_data.password == password.encode())
        return AuthResult(success=ok, handled=False)
    return authenticate


async def serve(args):
    loop = asyncio.get_running_loop()
    context = None
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
    options = {"hostname": "scentry.test"}
    if args.security == "starttls":
        options["tls_context"] = context
        options["require_starttls"] = True
    if args.user:
        options["authenticator"] = authenticator_for(args.user, args.password)
        options["auth_required"] = True
        # With TLS from the first byte the server cannot tell; STARTTLS it checks itself.
        options["auth_require_tls"] = args.security == "starttls"
    if args.login_only:
        options["auth_exclude_mechanism"] = ["PLAIN"]
    handler = Recorder(args.deliveries, args.refuse_recipient)
    server = await loop.create_server(
        lambda: ClosingRecorder(handler, loop=loop, **options), "127.0.0.1", 0,
        ssl=context if args.security == "tls" else None)
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    # The test's end closes our standard input; a killed test leaves no server behind.
    await loop.run_in_executor(None, sys.stdin.read)
    server.close()


def main():
    # Refused handshakes and sign-ins are what some tests are about; their tracebacks and the
    # warning about sign-in over TLS from the first byte are no news.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")
    parser = argparse.ArgumentParser()
    parser.add_argument("--deliveries", required=True)
    parser.add_argument("--security", choices=["none", "starttls", "tls"], default="none")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user")
    parser.add_argument("--password", default="")
    parser.add_argument("--login-only", action="store_true")
    parser.add_argument("--refuse-recipient", help="answer RCPT for this address with 550")
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
