# The far end of the echo round trips: a pseudo-terminal, linked at the path given, that
# sends back every byte it receives. Ends when its input closes or it is killed.
import os
import pty
import sys
import tty

master, slave = pty.openpty()
tty.setraw(slave)
os.symlink(os.ttyname(slave), sys.argv[1])
print("gotowe", flush=True)
while True:
    data = os.read(master, 64)
    if not data:
        break
    os.write(master, data)
