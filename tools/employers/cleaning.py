"""Names, texts and addresses in the form the directory carries unchanged."""

import re
import unicodedata
import urllib.parse

# The directory stores names in fixed fields of this many characters.
MAX_NAME = 100


def fit_cp1252(text):
    """The text with every character outside Windows-1252 replaced by its plain letter
    ("ế" becomes "e"), so the packer has nothing to convert."""
    fitted = []
    for character in text:
        try:
            character.encode("cp1252")
            fitted.append(character)
            continue
        except UnicodeEncodeError:
            pass
        for part in unicodedata.normalize("NFKD", character):
            if unicodedata.combining(part):
                continue
            try:
                part.encode("cp1252")
                fitted.append(part)
            except UnicodeEncodeError:
                pass
    return "".join(fitted)


def clean_text(text):
    return " ".join(fit_cp1252(text).split())


def clean_place(place):
    """A place as a sentence writes it: "Bangalore,India" becomes "Bangalore, India"."""
    return re.sub(r"\s*,\s*", ", ", clean_text(place))


def clean_name(name):
    # A stray ">" or "<" in a list's name is a typing slip, not part of the name.
    name = clean_text(name.replace("<", " ").replace(">", " "))
    if len(name) > MAX_NAME:
        name = name[:MAX_NAME].rsplit(" ", 1)[0]
    return name


# Characters an address never holds as they are: what follows one is left over from the list's
# own markup (a Markdown link's "](", a closing quote), not part of the address.
_NOT_IN_ADDRESS = re.compile(r'[\s"<>\\\[\]{}|^`]')


def _markup_removed(address):
    # A Markdown link written into the field, "label](target)": the target is where it leads.
    label, separator, rest = address.partition("](")
    if separator and re.match(r"https?://", rest, re.IGNORECASE):
        address = rest.split(")", 1)[0]
    return _NOT_IN_ADDRESS.split(address, 1)[0]


def clean_address(address):
    """The address without list markup, tracking parameters or a slip of the pen at its end."""
    parts = urllib.parse.urlsplit(_markup_removed(address.strip()))
    pairs = urllib.parse.parse_qsl(parts.query, keep_blank_values=True)
    kept = [(key, value) for key, value in pairs if not key.lower().startswith("utm_")]
    query = parts.query if len(kept) == len(pairs) else urllib.parse.urlencode(kept)
    return urllib.parse.urlunsplit((parts.scheme, parts.netloc, parts.path.rstrip(".,"), query,
                                    parts.fragment))


def sort_key(name):
    """Case-insensitive name order, accented letters beside their plain ones."""
    plain = "".join(part for part in unicodedata.normalize("NFKD", name)
                    if not unicodedata.combining(part))
    return (plain.casefold(), name)
