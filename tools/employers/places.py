"""Where an employer of the hiring list works, read from its free-text location."""

import re

# The parts of a place ("Krakow, Poland", "Austin, TX") that name a country, and what the
# list writes for it: country names, their codes and the states and provinces of the United
# States, Canada and Australia. Codes the list uses for two things take its usual meaning
# ("DE" stands for Germany there, "IN" for Indiana).
_COUNTRY_NAMES = [
    "Argentina", "Australia", "Austria", "Bangladesh", "Belarus", "Belgium", "Brazil",
    "Bulgaria", "Canada", "Chile", "China", "Colombia", "Croatia", "Czech Republic", "Denmark",
    "Estonia", "Finland", "France", "Germany", "Greece", "Hong Kong", "Hungary", "India",
    "Indonesia", "Ireland", "Israel", "Italy", "Japan", "Kenya", "Lithuania", "Luxembourg",
    "Malaysia", "Malta", "Mexico", "Moldova", "Nepal", "Netherlands", "New Zealand", "Nigeria",
    "North Macedonia", "Norway", "Pakistan", "Peru", "Philippines", "Poland", "Portugal",
    "Romania", "Russia", "San Marino", "Serbia", "Singapore", "Slovakia", "Slovenia",
    "South Africa", "South Korea", "Spain", "Sweden", "Switzerland", "Thailand", "Tunisia",
    "Turkey", "Ukraine", "United Arab Emirates", "United Kingdom", "United States", "Uruguay",
    "Vietnam",
]

_ALIASES = {
    "usa": "United States", "us": "United States", "u.s.": "United States",
    "united states of america": "United States", "uk": "United Kingdom",
    "england": "United Kingdom", "scotland": "United Kingdom", "wales": "United Kingdom",
    "great britain": "United Kingdom", "the netherlands": "Netherlands", "nl": "Netherlands",
    "holland": "Netherlands", "de": "Germany", "br": "Brazil", "pt": "Portugal", "esp": "Spain",
    "es": "Spain", "fr": "France", "pl": "Poland", "ie": "Ireland", "ua": "Ukraine",
    "pe": "Peru", "np": "Nepal", "bd": "Bangladesh", "sg": "Singapore", "au": "Australia",
    "rsm": "San Marino", "uae": "United Arab Emirates", "czechia": "Czech Republic",
    "macedonia": "North Macedonia", "korea": "South Korea", "by": "Germany",
    "québec": "Canada", "quebec": "Canada", "bc": "Canada", "on": "Canada", "ontario": "Canada",
    "british columbia": "Canada", "nsw": "Australia", "vic": "Australia",
    "pr": "United States", "d.c.": "United States", "dc": "United States",
}

_US_STATES = {
    "AL": "Alabama", "AK": "Alaska", "AZ": "Arizona", "AR": "Arkansas", "CA": "California",
    "CO": "Colorado", "CT": "Connecticut", "DE": "Delaware", "FL": "Florida", "GA": "Georgia",
    "HI": "Hawaii", "ID": "Idaho", "IL": "Illinois", "IN": "Indiana", "IA": "Iowa",
    "KS": "Kansas", "KY": "Kentucky", "LA": "Louisiana", "ME": "Maine", "MD": "Maryland",
    "MA": "Massachusetts", "MI": "Michigan", "MN": "Minnesota", "MS": "Mississippi",
    "MO": "Missouri", "MT": "Montana", "NE": "Nebraska", "NV": "Nevada", "NH": "New Hampshire",
    "NJ": "New Jersey", "NM": "New Mexico", "NY": "New York", "NC": "North Carolina",
    "ND": "North Dakota", "OH": "Ohio", "OK": "Oklahoma", "OR": "Oregon", "PA": "Pennsylvania",
    "RI": "Rhode Island", "SC": "South Carolina", "SD": "South Dakota", "TN": "Tennessee",
    "TX": "Texas", "UT": "Utah", "VT": "Vermont", "VA": "Virginia", "WA": "Washington",
    "WV": "West Virginia", "WI": "Wisconsin", "WY": "Wyoming",
}

# Cities the list sometimes gives without a country.
_CITIES = {
    "london": "United Kingdom", "berlin": "Germany", "hannover": "Germany",
    "hyderabad": "India", "gurgaon": "India", "bangalore": "India", "bengaluru": "India",
    "philadelphia": "United States", "bergen": "Norway", "singapore": "Singapore",
    "hong kong": "Hong Kong", "new york": "United States", "san francisco": "United States",
    "amsterdam": "Netherlands", "paris": "France", "toronto": "Canada", "dublin": "Ireland",
}


def _lookup():
    table = {name.lower(): name for name in _COUNTRY_NAMES}
    table.update(_ALIASES)
    for code, state in _US_STATES.items():
        table.setdefault(code.lower(), "United States")
        table[state.lower()] = "United States"
    for city, country in _CITIES.items():
        table.setdefault(city, country)
    return table


_TABLE = _lookup()
_SEPARATORS = re.compile(r"\s*(?:/|;|\||&|\+|\band\b)\s*")
_REMOTE = re.compile(r"\bremote\b", re.IGNORECASE)


def country_of(place):
    """The country a place names, or "" when none of its parts is known."""
    parts = [part.strip() for part in re.split(r"[,:]", place) if part.strip()]
    for part in reversed(parts):
        words = part.lower()
        if words in _TABLE:
            return _TABLE[words]
        # "Warsaw Poland", "Herne in Germany": the country as the last words.
        for size in (3, 2, 1):
            tail = " ".join(words.split()[-size:])
            if len(words.split()) > size and tail in _TABLE and len(tail) > 3:
                return _TABLE[tail]
    return ""


class Location:
    """The places of a location text in its order, and whether it offers remote work."""

    def __init__(self, text):
        self.remote = bool(_REMOTE.search(text))
        self.places = []  # (place as written, country)
        for piece in _SEPARATORS.split(text):
            piece = piece.strip(" .,")
            # "Remote" and "Remote (EU)" name no place; "Remote, Poland" would.
            if not piece or (_REMOTE.search(piece) and "," not in piece):
                continue
            self.places.append((piece, country_of(piece)))

    def countries(self):
        seen = []
        for _, country in self.places:
            if country and country not in seen:
                seen.append(country)
        return seen

    def first_country(self):
        countries = self.countries()
        return countries[0] if countries else ""
