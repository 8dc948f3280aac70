"""ftp_server.py ROOT LOG [CERTIFICATE]: an FTP server on a free loopback port, which it prints.

The user is "ann", with the password "open sesame". It ends with its standard input.
Storing a file with one of these names makes trouble:

    full.*     the disk is full
    hangup.*   the connection is dropped
    crash.*    the server is gone for good
    silent.*   the server says nothing from then on
    stall.*    the same, but only after it has taken the file
"""

import contextlib
import logging
import os
import random
import socket
import sys
import threading

from pyftpdlib import handlers
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.servers import FTPServer

root, log_path, *certificate = sys.argv[1:]
log = open(log_path, "w", buffering=1)
never = threading.Event()


def stem(path):
    return os.path.basename(path).split(".")[0]


class Handler(handlers.TLS_FTPHandler if certificate else handlers.FTPHandler):
    auth_failed_timeout = 0
    stalling = False

    def pre_process_command(self, line, command, argument):
        print(line, file=log)
        super().pre_process_command(line, command, argument)

    def ftp_STOR(self, file, mode="w"):
        self.stalling = stem(file) == "stall"
        if stem(file) == "full":
            self.respond("552 No space left on device.")
        elif stem(file) == "hangup":
            self.close()
        elif stem(file) == "crash":
            os._exit(0)
        elif stem(file) == "silent":
            never.wait()
        else:
            super().ftp_STOR(file, mode)

    def respond(self, reply, *rest, **options):
        if self.stalling and reply.startswith("226"):
            never.wait()
        super().respond(reply, *rest, **options)


def listen():
    # The ports that the system hands out lie beyond what the server list can hold.
    for port in random.sample(range(10000, 32768), 100):
        with contextlib.suppress(OSError):
            return FTPServer(socket.create_server(("127.0.0.1", port)), Handler)
    sys.exit("no free port")


Handler.authorizer = DummyAuthorizer()
Handler.authorizer.add_user("ann", "open sesame", root, perm="elradfmw")
if certificate:
    Handler.certfile = certificate[0]
    Handler.tls_control_required = Handler.tls_data_required = True

logging.basicConfig(level=logging.CRITICAL)
server = listen()
threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
print(server.address[1], flush=True)
server.serve_forever()
