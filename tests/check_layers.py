#!/usr/bin/env python3
"""Fails when a source file includes a header from a layer it may not use.

Layers, lowest first: platform (its ui/ part holds the widgets), core, archive (zip files, no
network), the subsystems' logic, the shell, the subsystems' ui/ folders, and app on top. A folder
includes only from layers below it and from itself; a subsystem's logic, and its ui/ folder, use
only the logic of their own subsystem and of those named before it in SUBSYSTEMS, so no arrow
runs up and the libraries never form a cycle; only app includes another subsystem's ui/.

The panes under the button bar take turns under one owner: no source but the view-state owner
shows or hides them (the main window's form makes them, hidden or shown, once). The form's
internals stay in the shell: the controllers see the panes through their narrow classes, and only
the main window, which makes the form, and the two that assemble and load it, include it.

Network work runs as jobs that tell their end by signals: the code that talks to a server, and the
windows that follow it, never wait in a nested event loop. Only the download window may let events
through, to repaint while the directory is built, which is local work; the desktop's password store
is waited for in platform/, over D-Bus.
"""

import pathlib
import re
import sys

SUBSYSTEMS = ["directory", "personal", "search", "mail", "online", "dialogs"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
PANES = r"(?:tree|siteTree|employerTree|list|findPanel|iconBarStrip|shortcuts|cover)\(\)"
PANE_SWITCH = re.compile(r"\b(?:" + PANES + r"|button\([\w:]+\))->(?:show|hide|setVisible)\(")
PANE_OWNERS = {"shell/ViewStateController.cpp", "shell/MainPanes.cpp"}
FORM_INTERNALS = "shell/MainPanes.h"
FORM_OWNERS = {"app/frmMain.h", "app/frmMain.cpp", "app/MainAssembly.h", "app/MainAssembly.cpp",
               "app/StartupSequence.h", "app/StartupSequence.cpp"}
NESTED_LOOP = re.compile(r"\bQEventLoop\b|\bprocessEvents\s*\(|\bQDialog::exec\b|\.exec\(\)")
NETWORK_LAYERS = {"mail", "mail/ui", "online", "online/ui"}
LOCAL_REPAINTS = {"online/ui/frmFilecopy.cpp"}


def layer_of(parts):
    """The layer of a path given as its parts below src/ (or of an include path)."""
    if not parts:
        return None
    top = parts[0]
    if top == "platform":
        return "platform/ui" if len(parts) > 2 and parts[1] == "ui" else "platform"
    if top in SUBSYSTEMS:
        return top + "/ui" if len(parts) > 2 and parts[1] == "ui" else top
    if top in ("core", "archive", "shell", "app"):
        return top
    return None


def allowed(source, target):
    if source == target or source == "app":
        return True
    if source == "platform":
        return False
    if source == "platform/ui":
        return target == "platform"
    if source == "core":
        return target == "platform"
    if source == "archive":
        return target in ("platform", "core")
    if source in SUBSYSTEMS:
        return target in ("platform", "core", "archive") or (
            target in SUBSYSTEMS and SUBSYSTEMS.index(target) < SUBSYSTEMS.index(source))
    if source == "shell":
        return target in ("platform", "platform/ui", "core")
    if source.endswith("/ui"):
        own = source.removesuffix("/ui")
        return target in ("platform", "platform/ui", "core", "archive", "shell") or (
            target in SUBSYSTEMS and SUBSYSTEMS.index(target) <= SUBSYSTEMS.index(own))
    if source == "tools":
        return target in ("platform", "core", "archive") or target in SUBSYSTEMS
    return True


def check(root):
    problems = []
    sources = [(path, layer_of(path.relative_to(root / "src").parts))
               for path in sorted((root / "src").rglob("*")) if path.suffix in (".h", ".cpp")]
    sources += [(path, "tools") for path in sorted((root / "tools").rglob("*"))
                if path.suffix in (".h", ".cpp")]
    for path, source in sources:
        if source is None:
            problems.append(f"{path.relative_to(root)}: a folder outside the layers")
            continue
        below_src = path.relative_to(root / "src").as_posix() if source != "tools" else ""
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if below_src not in PANE_OWNERS and PANE_SWITCH.search(line):
                problems.append(f"{path.relative_to(root)}:{number}: only the view-state owner "
                                f"shows or hides a pane")
            if (source in NETWORK_LAYERS and below_src not in LOCAL_REPAINTS
                    and NESTED_LOOP.search(line.split("//")[0])):
                problems.append(f"{path.relative_to(root)}:{number}: network code waits in a "
                                f"nested event loop; follow the job's signals instead")
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue
            if (match.group(1) == FORM_INTERNALS and source != "shell"
                    and below_src not in FORM_OWNERS):
                problems.append(f"{path.relative_to(root)}:{number}: only the main window "
                                f"and its assembly include {FORM_INTERNALS}; take the panes "
                                f"through shell/Panes.h")
            target = layer_of(pathlib.PurePosixPath(match.group(1)).parts)
            if target is not None and not allowed(source, target):
                problems.append(f"{path.relative_to(root)}:{number}: {source} may not include "
                                f"{match.group(1)} ({target})")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) across the layers, pane(s) switched elsewhere or "
              f"nested wait(s) in network code")
        return 1
    print("Every include keeps to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
