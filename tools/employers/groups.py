"""The generated groups of the employers category and the one place each employer gets.

Placement, first rule that applies:
1. Remote-list employers that work fully remotely or remote-first go to "Remote-First
   Employers", in the folder of the region they hire in: a job seeker after remote work looks
   there first, whatever the trade.
2. Employers whose line of work shows (fields.py) go to "Software Employers by Field"; remote-
   list employers that show none count as web and mobile software, as their technologies say.
3. The rest, hiring-list employers only, go to "Employers Hiring Without Whiteboard Tests", in
   the folder of the first country their location names ("Remote Only" when it names none).

A folder that would hold more than FOLDER_LIMIT employers is split by initial letter.
"""

import itertools
import math

from cleaning import sort_key
from fields import WEB_AND_MOBILE, field_of
from places import Location

FOLDER_LIMIT = 150
DASH = "\u2013"  # an en dash, which Windows-1252 has

_REGION_FOLDERS = {
    "worldwide": ("Worldwide", "Remote-first employers that hire from anywhere in the world."),
    "americas": ("Americas", "Remote-first employers hiring in North, Central and South America."),
    "europe": ("Europe", "Remote-first employers hiring across Europe."),
    "americas-europe": ("Americas and Europe",
                        "Remote-first employers hiring on both sides of the Atlantic."),
    "asia-pacific": ("Asia-Pacific",
                     "Remote-first employers hiring in Asia, Australia and the Pacific."),
    "other": ("Selected Countries",
              "Remote-first employers that hire in particular countries only; their careers "
              "pages say which."),
}

_LOCATION_FOLDERS = [
    ("United States", "in the United States", ["United States"]),
    ("Canada", "in Canada", ["Canada"]),
    ("Latin America", "in Mexico, Central and South America",
     ["Mexico", "Brazil", "Colombia", "Argentina", "Peru", "Chile", "Uruguay"]),
    ("United Kingdom and Ireland", "in Britain and Ireland", ["United Kingdom", "Ireland"]),
    ("Germany, Austria and Switzerland", "in the German-speaking countries",
     ["Germany", "Austria", "Switzerland"]),
    ("Western and Southern Europe", "in France, the Benelux countries and southern Europe",
     ["France", "Netherlands", "Belgium", "Luxembourg", "Spain", "Portugal", "Italy", "Greece",
      "Malta", "San Marino"]),
    ("Nordic Countries", "in Denmark, Finland, Norway and Sweden",
     ["Denmark", "Finland", "Norway", "Sweden"]),
    ("Central and Eastern Europe", "in central and eastern Europe",
     ["Poland", "Czech Republic", "Slovakia", "Hungary", "Romania", "Bulgaria", "Serbia",
      "Croatia", "Slovenia", "North Macedonia", "Moldova", "Ukraine", "Belarus", "Russia",
      "Estonia", "Lithuania"]),
    ("Asia and the Pacific", "in Asia, Australia and New Zealand",
     ["India", "Indonesia", "Singapore", "Japan", "China", "Hong Kong", "Thailand", "Vietnam",
      "Malaysia", "Philippines", "South Korea", "Nepal", "Bangladesh", "Pakistan",
      "Australia", "New Zealand"]),
    ("Africa and the Middle East", "in Africa and the Middle East",
     ["Israel", "United Arab Emirates", "Turkey", "South Africa", "Kenya", "Nigeria",
      "Tunisia"]),
]
_REMOTE_ONLY = ("Remote Only", "Employers that hire remotely and name no office, all without "
                "whiteboard interviews.")
_ELSEWHERE = ("Other Countries", "Employers in other countries that interview without "
              "whiteboard coding.")
_FOLDER_OF_COUNTRY = {country: (name, where) for name, where, countries in _LOCATION_FOLDERS
                      for country in countries}

# An employer nothing says more about.
TECHNOLOGY_EMPLOYER = "technology employer"


class Folder:
    def __init__(self, name, blurb):
        self.name = name
        self.blurb = blurb
        self.entries = []  # (employer, sentence noun)


class Group:
    def __init__(self, name, blurb):
        self.name = name
        self.blurb = blurb
        self.folders = {}

    def folder(self, name, blurb):
        if name not in self.folders:
            self.folders[name] = Folder(name, blurb)
        return self.folders[name]


def _new_groups():
    return [
        Group("Remote-First Employers",
              "Companies that work fully remotely or remote-first, by the region they hire in."),
        Group("Software Employers by Field",
              "Technology employers by line of business, from finance and health to games and "
              "developer tools."),
        Group("Employers Hiring Without Whiteboard Tests",
              "Software employers whose interviews leave out whiteboard coding, by where they "
              "are based."),
    ]


def _location_folder(employer):
    location = Location(employer.location)
    country = location.first_country()
    if not country:
        return _REMOTE_ONLY if location.remote or not location.places else _ELSEWHERE
    name, where = _FOLDER_OF_COUNTRY.get(country, (None, None))
    if name is None:
        return _ELSEWHERE
    return name, "Employers %s that interview without whiteboard coding." % where


def place_all(employers):
    """The three groups with every employer in its one folder, and its sentence noun."""
    remote_first, by_field, by_location = _new_groups()
    for employer in employers:
        field = field_of(employer.name, employer.technologies)
        if employer.in_remote_list and field is None:
            field = WEB_AND_MOBILE
        noun = field.noun if field is not None else TECHNOLOGY_EMPLOYER
        if employer.in_remote_list and employer.remote_policy in ("fully-remote", "remote-first"):
            name, blurb = _REGION_FOLDERS.get(employer.region, _REGION_FOLDERS["other"])
            remote_first.folder(name, blurb).entries.append((employer, noun))
        elif field is not None:
            by_field.folder(field.folder, field.blurb).entries.append((employer, noun))
        else:
            by_location.folder(*_location_folder(employer)).entries.append((employer, noun))
    return [remote_first, by_field, by_location]


def _initial(name):
    """The name's letter for the split: digits and signs sort before A, other letters
    ("Æ") after Z."""
    first = sort_key(name)[0][:1].upper()
    if first < "A":
        return "#"
    return first if first <= "Z" else "Z"


def split_alphabetically(entries, limit=FOLDER_LIMIT):
    """Sorted entries in parts of at most `limit`, cut between initial letters, each with its
    label ("A–F") and the label in words ("A to F"); one part without a label when they fit.
    The labels cover the whole alphabet, and names that start with a digit go first."""
    if len(entries) <= limit:
        return [(None, None, entries)]
    target = math.ceil(len(entries) / math.ceil(len(entries) / limit))
    parts = []  # [the last initial, the entries]
    for initial, run in itertools.groupby(entries, key=lambda entry: _initial(entry[0].name)):
        run = list(run)
        if len(run) > limit:
            raise ValueError("more than %d names start with %s" % (limit, initial))
        if not parts or len(parts[-1][1]) >= target or len(parts[-1][1]) + len(run) > limit:
            parts.append([initial, []])
        parts[-1][0] = initial
        parts[-1][1].extend(run)
    labelled = []
    first = "A"
    for index, (last, part) in enumerate(parts):
        digits = _initial(part[0][0].name) == "#"
        if last == "#":
            labelled.append(("0" + DASH + "9", "a digit", part))
            continue
        last = "Z" if index == len(parts) - 1 else last
        label, words = (first + DASH + last, first + " to " + last) if first != last else (
            first, first)
        if digits:
            label, words = "0" + DASH + "9, " + label, "a digit or " + words
        labelled.append((label, words, part))
        first = chr(ord(last) + 1)
    return labelled


def sorted_folders(group):
    return sorted(group.folders.values(), key=lambda folder: sort_key(folder.name))


def sorted_entries(folder):
    return sorted(folder.entries, key=lambda entry: sort_key(entry[0].name))

