"""One sentence per employer, composed from the lists' fields in our own words.

Several patterns are kept for each kind of employer, and a stable hash of the name picks one,
so neighbouring entries read differently while a re-run writes the same sentence.
"""

import hashlib

from cleaning import clean_place, clean_text
from places import Location

# Longer sentences drop technologies, then places, then the size, until they fit.
MAX_LENGTH = 160

_SIZES = {"tiny": "very small", "small": "small", "medium": "mid-sized", "large": "large",
          "enterprise": "very large", "startup": "young"}
_POLICY_ADJECTIVES = {"fully-remote": "fully remote", "remote-first": "remote-first",
                      "remote-friendly": "remote-friendly", "hybrid": "partly remote"}
_POLICY_CLAUSES = {"fully-remote": "works fully remotely",
                   "remote-first": "works remote-first",
                   "remote-friendly": "welcomes remote staff",
                   "hybrid": "mixes office and remote work"}
_REGIONS = {"worldwide": "worldwide", "americas": "in the Americas", "europe": "in Europe",
            "americas-europe": "in the Americas and Europe",
            "asia-pacific": "in Asia and the Pacific", "other": "in selected countries"}

# Technologies by how much they tell about the work, the most telling first; what they are
# called in a sentence.
_TECHNOLOGIES = [
    ("rust", "Rust"), ("elixir", "Elixir"), ("scala", "Scala"), ("go", "Go"),
    ("ruby", "Ruby"), ("python", "Python"), ("php", "PHP"), ("java", "Java"),
    ("dotnet", ".NET"), ("swift", "Swift"), ("flutter", "Flutter"),
    ("react-native", "React Native"), ("typescript", "TypeScript"), ("ml", "machine learning"),
    ("data", "data engineering"), ("mobile", "mobile development"), ("search", "search"),
    ("infrastructure", "infrastructure"), ("devops", "DevOps"), ("kubernetes", "Kubernetes"),
    ("cloud", "cloud"), ("aws", "AWS"), ("azure", "Azure"), ("graphql", "GraphQL"),
    ("api", "API design"), ("linux", "Linux"), ("postgres", "PostgreSQL"), ("docker", "Docker"),
    ("nosql", "NoSQL"), ("sql", "SQL"), ("react", "React"),
    ("angular", "Angular"), ("vue", "Vue"), ("nodejs", "Node.js"),
    ("javascript", "JavaScript"),
]
_TECHNOLOGY_RANK = {key: rank for rank, (key, _) in enumerate(_TECHNOLOGIES)}
_TECHNOLOGY_WORDS = dict(_TECHNOLOGIES)

_COUNT_WORDS = ["no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]

_WHITEBOARD_NOTES = [
    "; its interviews skip whiteboard coding",
    ", with no whiteboard tests in interviews",
    "; no whiteboard coding in its interviews",
    ", interviewing without whiteboard puzzles",
]

# Remote-list employers: the sentence, and the tail that adds technologies.
_REMOTE_PATTERNS = [
    ("{kind} hiring {region}", "; its teams work with {technologies}"),
    ("Openings at {a_size_noun} that {policy_clause}, hiring {region}",
     " for work in {technologies}"),
    ("Jobs at {a_policy_noun} hiring {region}", ", mostly in {technologies}"),
    ("{size_noun} that {policy_clause} and hires {region}", "; its stack includes {technologies}"),
    ("Careers page of {a_kind} hiring {region}", ", with roles in {technologies}"),
]

# Hiring-list employers: where they hire, and how they interview.
_HIRING_PATTERNS = [
    "{noun} {where}{note}",
    "Jobs at {a_noun} {where}{note}",
    "Openings at {a_noun} {where}{note}",
    "Careers page of {a_noun} {where}{note}",
]

# Employers on both lists: the remote facts, the base and the interviews.
_BOTH_PATTERNS = [
    ("{kind} based in {place}, hiring {region}", " for {technologies} roles"),
    ("Openings at {a_size_noun} in {place} that {policy_clause} and hires {region}", ""),
    ("Jobs at {a_policy_noun} hiring {region} from {place}", " for {technologies} roles"),
]


def _article(words):
    return ("an " if words[:1].lower() in ("a", "e", "i", "o") or words.startswith("HR")
            else "a ") + words


def _capital(text):
    return text[:1].upper() + text[1:]


def _choice(name, count, salt=""):
    digest = hashlib.sha1((salt + name).encode("utf-8")).digest()
    return int.from_bytes(digest[:4], "big") % count


def _join(items):
    if len(items) <= 1:
        return "".join(items)
    return ", ".join(items[:-1]) + " and " + items[-1]


def _technologies(employer, limit):
    known = sorted((t for t in employer.technologies if t in _TECHNOLOGY_RANK),
                   key=_TECHNOLOGY_RANK.get)
    return _join([_TECHNOLOGY_WORDS[t] for t in known[:limit]])


def _cities(location, limit):
    """The first places of a location: "Krakow, Poland" for one, the cities for several."""
    places = [clean_place(place) for place, _ in location.places]
    if not places or limit == 0:
        return ""
    if len(places) == 1:
        return places[0]
    cities = []
    for place in places:
        city = place.split(",")[0].strip()
        if city not in cities:
            cities.append(city)
    if len(cities) == 1:
        return places[0]
    shown = cities[:limit]
    rest = len(cities) - len(shown)
    if rest == 0:
        return _join(shown)
    more = _COUNT_WORDS[rest] if rest < len(_COUNT_WORDS) else str(rest)
    return ", ".join(shown) + " and %s more %s" % (more, "city" if rest == 1 else "cities")


def _where(location, limit):
    cities = _cities(location, limit)
    if cities and location.remote:
        return "hiring remotely and in " + cities
    if cities:
        return "hiring in " + cities
    return "hiring remotely" if location.remote else ""


class _Detail:
    """How much a sentence tells: at most so many technologies and places, and the size."""

    def __init__(self, technologies, places, size):
        self.technologies = technologies
        self.places = places
        self.size = size


# From the fullest sentence to the shortest.
_DETAILS = [_Detail(3, 2, True), _Detail(2, 2, True), _Detail(1, 1, True), _Detail(0, 1, True),
            _Detail(0, 1, False), _Detail(0, 0, False)]


def _remote_words(employer, noun, detail):
    size = _SIZES.get(employer.size, "") if detail.size else ""
    policy = _POLICY_ADJECTIVES.get(employer.remote_policy, "remote-friendly")
    size_noun = " ".join(filter(None, [size, noun]))
    kind = " ".join(filter(None, [size, policy, noun]))
    return {
        "kind": kind,
        "a_kind": _article(kind),
        "size_noun": size_noun,
        "a_size_noun": _article(size_noun),
        "a_policy_noun": _article(policy + " " + noun),
        "policy_clause": _POLICY_CLAUSES.get(employer.remote_policy, "welcomes remote staff"),
        "region": _REGIONS.get(employer.region, "in selected countries"),
    }


def _fill(pattern, words):
    text = pattern.format(**words)
    return _capital(" ".join(text.split()))


def _note(employer):
    return _WHITEBOARD_NOTES[_choice(employer.name, len(_WHITEBOARD_NOTES), "note")]


def _remote_sentence(employer, noun, detail):
    sentence, tail = _REMOTE_PATTERNS[_choice(employer.name, len(_REMOTE_PATTERNS))]
    text = _fill(sentence, _remote_words(employer, noun, detail))
    technologies = _technologies(employer, detail.technologies)
    if technologies:
        text += tail.format(technologies=technologies)
    if employer.in_hiring_list:
        text += _note(employer)
    return text + "."


def _both_sentence(employer, noun, detail):
    place = _cities(Location(employer.location), detail.places)
    if not place:
        return _remote_sentence(employer, noun, detail)
    words = _remote_words(employer, noun, detail)
    if employer.region not in _REGIONS or employer.region == "other":
        # Where it is based says more than "selected countries".
        return _hiring_sentence(employer, words["kind"], detail)
    words["place"] = place
    sentence, tail = _BOTH_PATTERNS[_choice(employer.name, len(_BOTH_PATTERNS))]
    text = _fill(sentence, words)
    technologies = _technologies(employer, detail.technologies)
    if technologies and tail:
        text += tail.format(technologies=technologies)
    return text + _note(employer) + "."


def _hiring_sentence(employer, noun, detail):
    words = {"noun": noun, "a_noun": _article(noun),
             "where": _where(Location(employer.location), detail.places),
             "note": _note(employer)}
    pattern = _HIRING_PATTERNS[_choice(employer.name, len(_HIRING_PATTERNS))]
    return _fill(pattern, words) + "."


def describe(employer, noun):
    """The employer's sentence; `noun` says what kind of employer it is ("security company")."""
    for detail in _DETAILS:
        if employer.in_remote_list and employer.in_hiring_list:
            text = _both_sentence(employer, noun, detail)
        elif employer.in_remote_list:
            text = _remote_sentence(employer, noun, detail)
        else:
            text = _hiring_sentence(employer, noun, detail)
        text = clean_text(text)
        if len(text) <= MAX_LENGTH:
            break
    return text
