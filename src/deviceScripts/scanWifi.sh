#!/bin/sh
# Prints the networks on the air, one line per access point: ESSID: and the
# network name in double quotes, as iwlist shows it.
iwlist wlan0 scan 2>/dev/null | sed -n 's/^[[:space:]]*\(ESSID:.*\)$/\1/p'
