"""The secret service of the session, written the way the app's keychain library writes its entries."""

import subprocess

# What the keychain library stores with libsecret: its schema, the service as "server", the entry as "user".
_SCHEMA = "org.qt.keychain"


def store(service, entry, secret):
    subprocess.run(
        ["secret-tool", "store", f"--label={service}", "xdg:schema", _SCHEMA, "server", service, "user", entry,
         "type", "plaintext"],
        input=secret, text=True, check=True, capture_output=True, timeout=10)


def lookup(service, entry):
    """The stored secret, or None."""
    found = subprocess.run(["secret-tool", "lookup", "server", service, "user", entry], text=True,
                           capture_output=True, timeout=10)
    return found.stdout if found.returncode == 0 else None
