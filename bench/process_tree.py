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


def pss_kib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    return 0


def name(pid):
    with open(f"/proc/{pid}/comm") as comm:
        return comm.read().strip()
