#!/usr/bin/env python3
"""Runs one of our installed right-click entries on a file the way its file
manager does, so a test can see the file arrive intact:

    file_manager_command.py dolphin|thunar|nemo|caja DATA_HOME CONFIG_HOME VERB FILE...

VERB is open, extract-here or extract-to; several FILEs are a selection of
several files, which the entry must take (or refuse: exit status 3). Each
file manager's own rules:
  dolphin  Exec of the action in whichever service menu lists it, read by
           freedesktop.org's desktop entry rules; %F becomes one argument
           per file, and %f one program per file; X-KDE-MinNumberOfUrls and
           X-KDE-MaxNumberOfUrls limit the number of files
  thunar   <command> of uca.xml; %f becomes the path in single quotes, %F
           each path so, blank-separated; /bin/sh -c runs the line; <range>
           min-max limits the number of files
  caja     (and PCManFM) Exec of the FileManager-Actions file; %f and %F as
           for Thunar, and the line is split as a shell would; SelectionCount
           limits the number of files
  nemo     Exec of the .nemo_action; %U becomes each file's URI in the quotes
           Quote= names, and the line is split as a shell would; Selection=s
           is for one file alone
"""

import configparser
import pathlib
import shlex
import subprocess
import sys
import urllib.parse
import xml.etree.ElementTree as ElementTree


def key_file_value(raw):
    """A GLib key file string: \\s \\n \\t \\r \\\\ escapes."""
    out, i = [], 0
    while i < len(raw):
        if raw[i] == "\\" and i + 1 < len(raw):
            out.append({"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(raw[i + 1], raw[i + 1]))
            i += 2
        else:
            out.append(raw[i])
            i += 1
    return "".join(out)


def read_key_file(path, group):
    parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None, strict=False)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return {key: key_file_value(value) for key, value in parser[group].items()}


def desktop_exec_arguments(line, paths):
    """Splits an Exec value by freedesktop.org's desktop entry rules."""
    arguments, current, quoted, i, started = [], [], False, 0, False
    while i < len(line):
        c = line[i]
        if quoted:
            if c == "\\" and i + 1 < len(line) and line[i + 1] in '"`$\\':
                current.append(line[i + 1])
                i += 1
            elif c == '"':
                quoted = False
            else:
                current.append(c)
        elif c == '"':
            quoted, started = True, True
        elif c == " ":
            if started:
                arguments.append("".join(current))
            current, started = [], False
        elif c == "%" and i + 1 < len(line):
            code = line[i + 1]
            if code == "f":
                arguments.append(paths[0])
                started = False
            elif code == "F":
                arguments.extend(paths)
                started = False
            elif code == "%":
                current.append("%")
                started = True
            i += 1
        else:
            current.append(c)
            started = True
        i += 1
    if started:
        arguments.append("".join(current))
    return arguments


def shell_paths(line, paths):
    """%f and %F as Thunar and FileManager-Actions fill them in."""
    if "%F" not in line and len(paths) > 1:
        sys.exit(3)
    return line.replace("%F", " ".join(shlex.quote(p) for p in paths)).replace("%f", shlex.quote(paths[0]))


def main():
    manager, data_home, config_home, verb = sys.argv[1:5]
    paths = sys.argv[5:]
    data_home, config_home = pathlib.Path(data_home), pathlib.Path(config_home)
    verb_id = "ombrelkastavel-" + verb
    if manager == "dolphin":
        for menu in sorted((data_home / "kio/servicemenus").glob("*.desktop")):
            header = read_key_file(menu, "Desktop Entry")
            if verb_id in header["Actions"].split(";"):
                break
        else:
            sys.exit(f"no service menu offers {verb_id}")
        if not int(header.get("X-KDE-MinNumberOfUrls", "0")) <= len(paths) <= int(
            header.get("X-KDE-MaxNumberOfUrls", "1000000")
        ):
            return 3
        entry = read_key_file(menu, "Desktop Action " + verb_id)
        if "%F" not in entry["Exec"]:
            runs = [subprocess.run(desktop_exec_arguments(entry["Exec"], [path])).returncode for path in paths]
            return max(runs)
        command = desktop_exec_arguments(entry["Exec"], paths)
    elif manager == "thunar":
        actions = ElementTree.parse(config_home / "Thunar/uca.xml").getroot()
        action = next(a for a in actions.iter("action") if a.findtext("unique-id") == verb_id)
        low, _, high = (action.findtext("range") or "").partition("-")
        if high and not int(low) <= len(paths) <= int(high):
            return 3
        command = ["/bin/sh", "-c", shell_paths(action.findtext("command"), paths).replace("%%", "%")]
    elif manager == "caja":
        entry = read_key_file(data_home / f"file-manager/actions/{verb_id}.desktop", "X-Action-Profile main")
        if entry["SelectionCount"] == "=1" and len(paths) > 1:
            return 3
        command = shlex.split(shell_paths(entry["Exec"], paths).replace("%%", "%"))
    elif manager == "nemo":
        entry = read_key_file(data_home / f"nemo/actions/{verb_id}.nemo_action", "Nemo Action")
        if entry["Selection"] == "s" and len(paths) > 1:
            return 3
        quote = {"double": '"', "single": "'", "backtick": "`"}.get(entry.get("Quote", ""), "")
        # As GLib's g_file_get_uri escapes a path: these stay as they are.
        uris = ["file://" + urllib.parse.quote(p, safe="/!$&'()*+,;=:@") for p in paths]
        command = shlex.split(entry["Exec"].replace("%U", " ".join(quote + uri + quote for uri in uris)))
    else:
        sys.exit(f"unknown file manager {manager}")
    return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())
