"""The sites of the starter exports, and when two of them are the same employer."""

import html
import html.parser
import re
import urllib.parse


def address_key(address):
    """The address as compared: no scheme, host in lower case without "www.", no trailing "/".

    The query stays part of it, since some careers pages differ only there (one employer's
    listing on a shared job board); the fragment never leads elsewhere and is dropped.
    """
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
    if parts.query:
        key += "?" + parts.query
    return key


def name_key(name):
    """The name as compared: trimmed, inner blanks collapsed, case ignored."""
    return " ".join(name.split()).lower()


# Words that name a company's legal form, not the company.
_LEGAL_FORMS = {"inc", "llc", "llp", "ltd", "limited", "gmbh", "ag", "se", "srl", "sa", "bv",
                "corp", "corporation", "co", "plc", "pbc"}

# Hosts that carry pages of many employers (job boards, social sites): sharing one says nothing.
SHARED_HOSTS = {"angel.co", "wellfound.com", "lever.co", "workable.com", "greenhouse.io",
                "ashbyhq.com", "smartrecruiters.com", "linkedin.com", "github.com",
                "ycombinator.com", "welcometothejungle.co", "welcometothejungle.com", "x.com",
                "twitter.com", "discord.com", "discord.gg", "glassdoor.com", "facebook.com",
                "myworkdayjobs.com", "recruitee.com", "personio.de", "bamboohr.com",
                "breezy.hr", "jobvite.com", "rippling.com", "teamtailor.com", "notion.site",
                "medium.com", "stackoverflow.com"}


def company_key(name):
    """A stricter name key: punctuation and a trailing legal form ignored ("Repl.it" is
    "Replit", "npm, Inc" is "npm")."""
    words = re.sub(r"[^a-z0-9 ]", " ", name.lower().replace(".", "")).split()
    while len(words) > 1 and words[-1] in _LEGAL_FORMS:
        words.pop()
    return "".join(words)


def home_host(address):
    """The host without "www." and the usual careers sub-domains; "" for a shared host."""
    host = (urllib.parse.urlsplit(address.strip()).hostname or "").lower()
    labels = host.split(".")
    while len(labels) > 2 and labels[0] in ("www", "jobs", "careers", "career", "about",
                                            "apply", "boards", "en", "corporate"):
        labels.pop(0)
    host = ".".join(labels)
    registered = ".".join(labels[-2:])
    return "" if host in SHARED_HOSTS or registered in SHARED_HOSTS else host


def same_company(name, address, other_name, other_address):
    """True when two entries are one company under two names: the same home host, and one
    name a prefix of the other ("Litmus" and "Litmus Software")."""
    host = home_host(address)
    if not host or host != home_host(other_address):
        return False
    first, second = company_key(name), company_key(other_name)
    return bool(first and second) and (first.startswith(second) or second.startswith(first))


def is_web_address(address):
    parts = urllib.parse.urlsplit(address.strip())
    return parts.scheme.lower() in ("http", "https") and bool(parts.hostname)


class Site:
    def __init__(self, name, address):
        self.name = name
        self.address = address


class _SiteCollector(html.parser.HTMLParser):
    """Collects the sites of a bookmark export: each link's name and address."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.sites = []
        self._text = None  # the pieces of the open link's name
        self._address = ""

    def handle_starttag(self, tag, attrs):
        if tag in ("a", "dt", "dd", "dl", "h3"):
            self._finish()
        if tag == "a":
            self._text = []
            self._address = dict(attrs).get("href") or ""

    def handle_endtag(self, tag):
        if tag == "a":
            self._finish()

    def handle_data(self, data):
        if self._text is not None:
            self._text.append(data)

    def close(self):
        super().close()
        self._finish()

    def _finish(self):
        if self._text is not None:
            self.sites.append(Site(" ".join("".join(self._text).split()), self._address))
            self._text = None


def sites_of_text(text):
    collector = _SiteCollector()
    collector.feed(text)
    collector.close()
    return collector.sites


def sites_of_export(path):
    with open(path, encoding="utf-8") as export:
        return sites_of_text(export.read())


def escape(text):
    """Text for a bookmark export: markup characters as references, quotes left alone."""
    return html.escape(text, quote=False)


def escape_address(address):
    return html.escape(address, quote=True)
