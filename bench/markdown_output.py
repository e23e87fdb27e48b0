"""How every benchmark here ends: its table printed, and written where
--markdown says."""


def emit(lines, path=None):
    table = "\n".join(lines) + "\n"
    print(table)
    if path:
        with open(path, "w") as out:
            out.write(table)
