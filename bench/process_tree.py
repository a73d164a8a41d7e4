"""A program's process tree read from /proc: the processes it started and what each of them
weighs (PSS, the share of the memory it holds with others)."""

import os


def children(pid):
    found = []
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return found
    for task in tasks:
        try:  # threads come and go
            with open(f"/proc/{pid}/task/{task}/children") as listed:
                found += [int(child) for child in listed.read().split()]
        except FileNotFoundError:
            pass
    return found


def descendants(pid):
    return [grand for child in children(pid) for grand in [child, *descendants(child)]]


def rollup_kib(pid, *fields):
    """The sum of the named fields of /proc/PID/smaps_rollup, in KiB."""
    total = 0
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            field, _, rest = line.partition(":")
            if field in fields:
                total += int(rest.split()[0])
    return total


def pss_kib(pid):
    return rollup_kib(pid, "Pss")


def private_kib(pid):
    """USS: the pages only this process maps, which no other program on the machine changes."""
    return rollup_kib(pid, "Private_Clean", "Private_Dirty")


def name(pid):
    with open(f"/proc/{pid}/comm") as comm:
        return comm.read().strip()
