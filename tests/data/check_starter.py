#!/usr/bin/env python3
"""Fails when the starter directory's employers category breaks the rules it is kept by.

    check_starter.py [REPOSITORY]      checks REPOSITORY/data/starter/*.html
    check_starter.py --self-test       checks the checks on made-up exports

Every site of the employers export (07-*.html) must be an employer found nowhere else in the
eight exports: not under the same name (case and surrounding blanks ignored) and not at the
same address (scheme, "www.", a trailing "/" and the host's case ignored). Its address must be
http or https, its name and description must need no conversion to Windows-1252, its name must
fit the directory's 100-character field, and no folder may hold more than 150 entries, so the
employer lists stay short enough to read.
"""

import html.parser
import pathlib
import sys
import urllib.parse

EMPLOYERS_PREFIX = "07-"
FOLDER_LIMIT = 150
NAME_LIMIT = 100


def address_key(address):
    text = address.strip()
    parts = urllib.parse.urlsplit(text)
    if parts.scheme.lower() not in ("http", "https") or not parts.netloc:
        return text.lower()
    host = (parts.hostname or "").lower()
    if host.startswith("www."):
        host = host[len("www."):]
    if parts.port is not None:
        host += ":%d" % parts.port
    key = host + parts.path.rstrip("/")
    return key + "?" + parts.query if parts.query else key


def name_key(name):
    return " ".join(name.split()).lower()


class Site:
    def __init__(self, name, address, folder):
        self.name = name
        self.address = address
        self.folder = folder
        self.description = ""


class Export(html.parser.HTMLParser):
    """The sites of one bookmark export, and how many entries each folder holds."""

    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.sites = []
        self.folder_entries = {}  # folder path -> sites and folders directly inside
        self._lists = []  # per open <DL>: the folder path it belongs to
        self._folder_name = None  # a folder named but its list not yet open
        self._reading = None  # "folder", "site" or "description"
        self._text = []
        self._address = ""
        self._described = None  # the site a <DD> would describe
        self.feed(text)
        self.close()
        self._finish()

    def _path(self):
        return self._lists[-1] if self._lists else ()

    def _count(self):
        path = self._path()
        if path:
            self.folder_entries[path] = self.folder_entries.get(path, 0) + 1

    def handle_starttag(self, tag, attrs):
        if tag in ("h3", "a", "dd", "dt", "dl"):
            self._finish()
        if tag in ("h3", "dl"):
            self._described = None
        if tag == "h3":
            self._count()
            self._reading, self._text = "folder", []
        elif tag == "a":
            self._count()
            self._reading, self._text = "site", []
            self._address = dict(attrs).get("href") or ""
        elif tag == "dd" and self._described is not None:
            self._reading, self._text = "description", []
        elif tag == "dl":
            name, self._folder_name = self._folder_name, None
            self._lists.append(self._path() + (name,) if name is not None else self._path())

    def handle_endtag(self, tag):
        if tag in ("h3", "a"):
            self._finish()
        elif tag == "dl":
            self._finish()
            if self._lists:
                self._lists.pop()

    def handle_data(self, data):
        if self._reading:
            self._text.append(data)

    def _finish(self):
        text = " ".join("".join(self._text).split())
        if self._reading == "folder":
            self._folder_name = text
        elif self._reading == "site":
            self.sites.append(Site(text, self._address, self._path()))
            self._described = self.sites[-1]
        elif self._reading == "description":
            self._described.description = text
            self._described = None
        self._reading, self._text = None, []


def _outside_cp1252(text):
    try:
        text.encode("cp1252")
        return False
    except UnicodeEncodeError:
        return True


# Characters no address holds unescaped; one of them shows markup of a list left in the address.
_NOT_IN_ADDRESS = set(' \t"<>\\[]{}|^`')


def _web_address(address):
    parts = urllib.parse.urlsplit(address)
    return (parts.scheme.lower() in ("http", "https") and bool(parts.hostname)
            and not _NOT_IN_ADDRESS.intersection(address))


def check(exports):
    """The problems of the exports, given as (file name, text) pairs in category order."""
    parsed = [(name, Export(text)) for name, text in exports]
    first_by_name, first_by_address = {}, {}
    for file, export in parsed:
        for site in export.sites:
            first_by_name.setdefault(name_key(site.name), []).append((file, site))
            first_by_address.setdefault(address_key(site.address), []).append((file, site))
    problems = []
    for file, export in parsed:
        if not file.startswith(EMPLOYERS_PREFIX):
            continue
        for site in export.sites:
            where = '%s: "%s" (%s)' % (file, site.name, site.address)
            for rule, table, key in (("name", first_by_name, name_key(site.name)),
                                     ("address", first_by_address, address_key(site.address))):
                for other_file, other in table[key]:
                    if other is not site:
                        problems.append('%s has the same %s as "%s" in %s' % (
                            where, rule, other.name, other_file))
            if not _web_address(site.address):
                problems.append("%s: an employer's address must be a well-formed http or https "
                                "address" % where)
            if len(site.name) > NAME_LIMIT:
                problems.append("%s: the name is longer than %d characters" % (where, NAME_LIMIT))
            if _outside_cp1252(site.name + site.description):
                problems.append("%s: characters outside Windows-1252" % where)
        for path, count in sorted(export.folder_entries.items()):
            if count > FOLDER_LIMIT:
                problems.append("%s: folder %s holds %d entries, more than %d" % (
                    file, " / ".join(path), count, FOLDER_LIMIT))
    return problems


def _export(*entries):
    """A small export: entries are sites (name, address) or folders (name, [entries])."""
    def lines(items):
        out = []
        for name, content in items:
            if isinstance(content, list):
                out += ["<DT><H3>%s</H3>" % name, "<DD>A folder.", "<DL><p>"]
                out += lines(content) + ["</DL><p>"]
            else:
                out += ['<DT><A HREF="%s">%s</A>' % (content, name), "<DD>A site."]
        return out
    return "\n".join(["<!DOCTYPE NETSCAPE-Bookmark-file-1>", "<H1>Category</H1>", "<DL><p>"] +
                     lines(list(entries)) + ["</DL><p>"])


def _self_test_cases():
    board = _export(("Jobs Board", [("Big Board", "https://www.bigboard.example/")]))
    many = [("Employer %d" % n, "https://e%d.example/" % n) for n in range(FOLDER_LIMIT + 1)]
    return [
        # (what, exports, expected words in the problems, one list per problem)
        ("a clean directory", [("01-a.html", board), ("07-e.html", _export(
            ("Group", [("Acme", "https://acme.example/jobs"),
                       ("Zenith", "http://zenith.example/careers")])))], []),
        ("a name used in another file", [("01-a.html", board), ("07-e.html", _export(
            ("Group", [(" big BOARD ", "https://elsewhere.example/")])))],
         [["same name", "01-a.html"]]),
        ("an address differing in scheme, www, case of host and trailing slash",
         [("01-a.html", board), ("07-e.html", _export(
             ("Group", [("Another Name", "http://BigBoard.example")])))],
         [["same address", "01-a.html"]]),
        ("an employer twice within the employers file", [("07-e.html", _export(
            ("One", [("Acme", "https://acme.example/jobs")]),
            ("Two", [("Acme Corp", "https://www.acme.example/jobs/")])))],
         [["same address", "Acme Corp"], ["same address", '"Acme"']]),
        ("a path differing in case is another page", [("07-e.html", _export(
            ("Group", [("Acme", "https://acme.example/Jobs"),
                       ("Acme Labs", "https://acme.example/jobs")])))], []),
        ("an address that is not the web", [("07-e.html", _export(
            ("Group", [("Acme", "mailto:jobs@acme.example")])))], [["http or https"]]),
        ("an address with markup left in it", [("07-e.html", _export(
            ("Group", [("Acme", "https://acme.example/careers]\\&quot;"),
                       ("Zenith", "https://zenith.example/jobs](https://zenith.example/x")])))],
         [["well-formed", "Acme"], ["well-formed", "Zenith"]]),
        ("a folder over the limit", [("07-e.html", _export(("Group", many)))],
         [["Group holds %d entries" % (FOLDER_LIMIT + 1)]]),
        ("a folder at the limit, subfolders counted", [("07-e.html", _export(
            ("Group", many[:FOLDER_LIMIT - 1] + [("Sub", [many[-1]])])))], []),
        ("the same name outside the employers file is not its business", [
            ("01-a.html", board), ("02-b.html", board)], []),
        ("a character outside Windows-1252", [("07-e.html", _export(
            ("Group", [("Ki\u1ebfn", "https://kien.example/")])))], [["Windows-1252"]]),
    ]


def self_test():
    failures = 0
    for what, exports, expected in _self_test_cases():
        problems = check(exports)
        matched = len(problems) == len(expected) and all(
            any(all(word in problem for word in words) for problem in problems)
            for words in expected)
        if not matched:
            failures += 1
            print("FAILED: %s\n  expected %s\n  got %s" % (what, expected, problems))
    print("%d of %d cases passed" % (len(_self_test_cases()) - failures,
                                      len(_self_test_cases())))
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    paths = sorted((root / "data" / "starter").glob("*.html"))
    if len(paths) != 8:
        print("expected eight exports in %s, found %d" % (root / "data" / "starter", len(paths)))
        return 1
    problems = check([(path.name, path.read_text(encoding="utf-8")) for path in paths])
    for problem in problems:
        print(problem)
    if problems:
        print("%d problem(s) in the starter directory" % len(problems))
        return 1
    print("Every employer stands once, at a web address, in folders of at most %d entries"
          % FOLDER_LIMIT)
    return 0


if __name__ == "__main__":
    sys.exit(main())
