"""The two employer lists, read and merged into one record per employer."""

import csv
import os
import urllib.parse

from bookmarks import address_key, company_key, home_host, name_key, same_company
from cleaning import clean_address, clean_name


class Employer:
    """One employer with the facts the lists give; empty fields when a list says nothing."""

    def __init__(self, name, address):
        self.name = name
        self.address = address
        self.region = ""  # worldwide, americas, europe, americas-europe, asia-pacific, other
        self.remote_policy = ""  # fully-remote, remote-first, remote-friendly, hybrid
        self.size = ""  # tiny, small, medium, large, enterprise, startup
        self.technologies = []
        self.location = ""  # free text: "Krakow, Poland / Remote"
        self.website = ""
        self.in_remote_list = False
        self.in_hiring_list = False


def _rows(path):
    with open(path, encoding="utf-8", newline="") as table:
        return [{key: (value or "").strip() for key, value in row.items()}
                for row in csv.DictReader(table, delimiter="\t", quoting=csv.QUOTE_NONE)]


# Hosts of pages that tell about a company but list no jobs: its website serves better.
_NOT_CAREERS_PAGES = {"x.com", "twitter.com", "discord.com", "discord.gg", "facebook.com",
                      "glassdoor.com", "instagram.com"}


def _remote_employer(row):
    website = clean_address(row["website"])
    address = clean_address(row["careers_url"] or row["website"])
    host = (urllib.parse.urlsplit(address).hostname or "").lower().removeprefix("www.")
    if host in _NOT_CAREERS_PAGES and website:
        address = website
    employer = Employer(clean_name(row["name"]), address)
    employer.website = website
    employer.region = row["region"]
    employer.remote_policy = row["remote_policy"]
    employer.size = row["company_size"]
    employer.technologies = sorted({t.strip() for t in row["technologies"].split(",") if t.strip()})
    employer.in_remote_list = True
    return employer


class _RemoteIndex:
    """Finds the remote-list entry a hiring-list entry stands for."""

    def __init__(self, remote):
        self._by_key = {}
        self._by_host = {}
        for employer in sorted(remote, key=lambda e: name_key(e.name)):
            addresses = sorted({employer.address, employer.website} - {""})
            keys = [("name", name_key(employer.name)), ("company", company_key(employer.name))]
            keys += [("address", address_key(a)) for a in addresses]
            for key in keys:
                self._by_key.setdefault(key, employer)
            for host in sorted({home_host(a) for a in addresses} - {""}):
                self._by_host.setdefault(host, []).append(employer)

    def match(self, name, address):
        for key in [("name", name_key(name)), ("company", company_key(name)),
                    ("address", address_key(address))]:
            if key in self._by_key:
                return self._by_key[key]
        for employer in self._by_host.get(home_host(address), []):
            if any(same_company(name, address, employer.name, other)
                   for other in (employer.address, employer.website) if other):
                return employer
        return None


def read_employers(folder):
    """Both lists as one list of employers, in no particular order.

    An employer in both lists (the same name, or the same page, or one name extending the
    other on the same web site) becomes one record. Its address is the remote list's careers
    page when that list names one apart from the website, else the hiring list's page, which
    is then the more specific of the two.
    """
    remote = [_remote_employer(row) for row in _rows(os.path.join(folder, "remote-companies.tsv"))]
    index = _RemoteIndex(remote)
    employers = list(remote)
    for row in _rows(os.path.join(folder, "hiring-companies.tsv")):
        name, address = clean_name(row["name"]), clean_address(row["careers_url"])
        match = index.match(name, address)
        if match is None or match.in_hiring_list:
            match = Employer(name, address)
            employers.append(match)
        elif address_key(match.address) == address_key(match.website):
            match.address = address
        match.location = row["location"]
        match.in_hiring_list = True
    return employers
