#!/usr/bin/env bash
# Runs a test program on a private D-Bus session bus in a throw-away home, with or without an unlocked
# gnome-keyring as the secret service, then stops everything it started.
#
#   run-with-private-bus.sh --keyring|--no-keyring PROGRAM [ARG...]
#
# The bus auto-starts nothing: a stock session bus would start gnome-keyring locked, and every
# keychain job would then wait on its password dialog. The program learns which case it runs in from
# KIVO_TEST_SECRET_SERVICE ("present" or "absent").
set -uo pipefail

die() {
    printf 'run-with-private-bus: %s\n' "$*" >&2
    exit 2
}

[ $# -ge 2 ] || die "usage: run-with-private-bus.sh --keyring|--no-keyring PROGRAM [ARG...]"
case "$1" in
--keyring) keyring=1 ;;
--no-keyring) keyring=0 ;;
*) die "first argument must be --keyring or --no-keyring" ;;
esac
shift
for tool in dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || die "$tool is missing: run scripts/bootstrap"
done
[ $keyring -eq 0 ] || command -v gnome-keyring-daemon >/dev/null || die "gnome-keyring-daemon is missing"

home=$(mktemp -d -t kivo-bus.XXXXXXXX) || die "cannot make a temporary folder"
bus_pid="" keyring_pid=""

stop() {
    local pid i
    for pid in $keyring_pid $bus_pid; do
        kill -TERM "$pid" 2>/dev/null || continue
        for ((i = 0; i < 40; i++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null
    done
    [ -z "$keyring_pid" ] || wait "$keyring_pid" 2>/dev/null
    rm -rf "$home"
}
trap stop EXIT
trap 'exit 130' INT TERM

export HOME=$home
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$home/dbus-services"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_KEYRING_CONTROL SSH_AUTH_SOCK

cat >"$home/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$home/runtime</listen>
  <servicedir>$home/dbus-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF

dbus-daemon --config-file="$home/bus.conf" --fork --print-address=4 --print-pid=5 \
    4>"$home/bus.address" 5>"$home/bus.pid" </dev/null >/dev/null 2>&1 || die "dbus-daemon did not start"
bus_pid=$(tr -d '[:space:]' <"$home/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$home/bus.address")
export DBUS_SESSION_BUS_ADDRESS
[ -n "$bus_pid" ] && [ -n "$DBUS_SESSION_BUS_ADDRESS" ] || die "dbus-daemon gave no address"

has_owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

if [ $keyring -eq 1 ]; then
    # A fresh login collection, unlocked with a password made for this run only.
    password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    printf '%s' "$password" | gnome-keyring-daemon --foreground --unlock --components=secrets \
        >"$home/keyring.log" 2>&1 &
    keyring_pid=$!
    unset password
    for ((i = 0; i < 200; i++)); do
        has_owner org.freedesktop.secrets && break
        kill -0 "$keyring_pid" 2>/dev/null || { cat "$home/keyring.log" >&2; die "gnome-keyring-daemon exited"; }
        sleep 0.05
    done
    has_owner org.freedesktop.secrets || die "gnome-keyring-daemon did not take org.freedesktop.secrets"
    export KIVO_TEST_SECRET_SERVICE=present
else
    export KIVO_TEST_SECRET_SERVICE=absent
fi

timeout --kill-after=5 180 "$@"
