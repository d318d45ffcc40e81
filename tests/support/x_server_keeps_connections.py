"""The X server of the GUI tests keeps a connection that is still being opened while
another client closes. An X server started without -noreset resets when its last
established client closes, and drops every connection not yet established: a test program
or a window manager starting at that moment fails at once ("Failed to open the display").

Each try opens a socket to the display, runs a short client (xdpyinfo) to its end, then
sends the connection setup on the socket; the server must answer it. Exits 1 if it closed
any of them."""
import os
import re
import socket
import struct
import subprocess
import sys
import time

TRIES = 5


def display_socket():
    match = re.fullmatch(r"[^:]*:(\d+)(\.\d+)?", os.environ.get("DISPLAY", ""))
    if not match:
        sys.exit("DISPLAY is not a local display: %r" % os.environ.get("DISPLAY"))
    return "/tmp/.X11-unix/X" + match.group(1)


def cookie():
    """The MIT-MAGIC-COOKIE-1 for the display, as bytes, or b"" where there is none."""
    listed = subprocess.run(["xauth", "list", os.environ["DISPLAY"]],
                            capture_output=True, text=True).stdout.split()
    if len(listed) >= 3 and listed[1] == "MIT-MAGIC-COOKIE-1":
        return bytes.fromhex(listed[2])
    return b""


def setup_request(data):
    """A little-endian connection setup for X11.0 with the given cookie."""
    name = b"MIT-MAGIC-COOKIE-1" if data else b""
    pad = lambda b: b + b"\0" * (-len(b) % 4)
    return struct.pack("<BxHHHHxx", 0x6C, 11, 0, len(name), len(data)) + pad(name) + pad(data)


def answered(path, request):
    opening = socket.socket(socket.AF_UNIX)
    try:
        opening.connect(path)
        subprocess.run(["xdpyinfo"], stdout=subprocess.DEVNULL, check=True)
        # Give the server time to see the short client close.
        time.sleep(0.5)
        opening.settimeout(10)
        opening.sendall(request)
        return opening.recv(1) != b""
    except (ConnectionError, socket.timeout):
        return False
    finally:
        opening.close()


def main():
    path = display_socket()
    request = setup_request(cookie())
    closed = sum(not answered(path, request) for _ in range(TRIES))
    print("the server closed %d of %d connections opened while another client closed" % (closed, TRIES))
    if closed:
        print("it resets when its last client closes: start Xvfb with -noreset "
              "(xvfb-run -s \"-noreset ...\", as scripts/test.sh does)")
        sys.exit(1)


main()
