#!/usr/bin/python3
"""An FTP server for the tests, on a free loopback port.

Prints "PORT <n>" once it listens. One account (--user/--password) whose home is --home, with
every permission. Each log-in is appended to --events as "LOGIN <user>", each whole transfer as
"<RETR|STOR> <path below home> <tls|plain>", where tls means both the command and the data
connection were encrypted. --tls offers AUTH TLS, --throttle slows data connections down, and
with --silent it only accepts TCP connections and never answers.
It runs until it is killed or its standard input closes.
"""

import argparse
import logging
import os
import socket
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def recording(base, home, events):
    class Recording(base):
        # A refused sign-in is what some tests are about; no need to make them wait for it.
        auth_failed_timeout = 0

        def respond(self, resp, *args, **kwargs):
            # Recorded before the client hears "226", so a test that saw the transfer end
            # finds it here.
            channel = self.data_channel
            if resp.startswith("226") and channel is not None and channel.file_obj is not None:
                command = "STOR" if channel.receive else "RETR"
                self.record(command, channel.file_obj.name)
            super().respond(resp, *args, **kwargs)

        def on_login(self, username):
            self.append("LOGIN %s" % username)

        def record(self, command, path):
            control = bool(getattr(self, "_ssl_established", False))
            data = bool(getattr(self, "_prot", False))
            secure = "tls" if control and data else "plain"
            relative = os.path.relpath(path, home).replace(os.sep, "/")
            self.append("%s %s %s" % (command, relative, secure))

        def append(self, line):
            with open(events, "a", encoding="utf-8") as out:
                out.write(line + "\n")

    return Recording


def ftp_server(args):
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.home, perm="elradfmwMT")
    base, dtp = FTPHandler, None
    if args.tls:
        # Only here: pyOpenSSL is needed for these handlers alone.
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

        class EagerTlsDtp(TLS_DTPHandler):
            # Clients may start the data connection's handshake before they send RETR or STOR;
            # the stock handler takes that early data for a hang-up.
            def readable(self):
                return self._ssl_accepting or super().readable()

        base, dtp = TLS_FTPHandler, EagerTlsDtp
    if args.throttle:
        bases = (dtp, ThrottledDTPHandler) if dtp else (ThrottledDTPHandler,)
        dtp = type("ThrottledDtp", bases,
                   {"read_limit": args.throttle, "write_limit": args.throttle})
    handler = recording(base, args.home, args.events)
    handler.authorizer = authorizer
    handler.banner = "Scentry test server ready."
    if args.tls:
        handler.certfile = args.cert
        handler.keyfile = args.key
    if dtp:
        handler.dtp_handler = dtp
    return FTPServer(("127.0.0.1", 0), handler)


def silent_listener():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    held = []

    def accept():
        while True:
            connection, _ = listener.accept()
            held.append(connection)

    threading.Thread(target=accept, daemon=True).start()
    return listener.getsockname()[1]


def main():
    logging.basicConfig(level=logging.CRITICAL)
    parser = argparse.ArgumentParser()
    parser.add_argument("--home", required=True)
    parser.add_argument("--events", required=True)
    parser.add_argument("--user", default="sclogin")
    parser.add_argument("--password", default="")
    parser.add_argument("--tls", action="store_true")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--throttle", type=int, default=0, help="bytes per second")
    parser.add_argument("--silent", action="store_true")
    args = parser.parse_args()

    if args.silent:
        port = silent_listener()
        server = None
    else:
        server = ftp_server(args)
        port = server.address[1]
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % port, flush=True)
    # The test's end closes our standard input; a killed test leaves no server behind.
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()
