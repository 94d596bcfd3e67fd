"""Bounded polling: every wait in the end-to-end tests ends, with a message saying what never happened."""

import time


class WaitTimeout(AssertionError):
    pass


def wait_until(condition, what, timeout=10.0, interval=0.05):
    """Calls condition() until it returns something true and returns that; raises WaitTimeout after timeout
    seconds. Exceptions from condition() count as 'not yet' (the thing being looked for may still be appearing),
    and the last one is reported if the wait fails."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # noqa: BLE001 - reported below if the wait fails
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise WaitTimeout(f"{what}: not seen within {timeout:g} s{detail}")
        time.sleep(interval)
