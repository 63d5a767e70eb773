"""The April fool's table: every English text of the game turned into Pig Latin.

Only words change. Markup tags, numbers (a lone 2 stands for one) and punctuation stay as they are.
"""

import re

PIECES = re.compile(r"(<[^>]*>)|([A-Za-z][A-Za-z']*)")
VOWELS = "aeiouAEIOU"


def word(english):
    """One word: "zap" -> "apzay", "item" -> "itemway", "square" -> "aresquay"."""
    core = english.rstrip("'")
    tail = english[len(core):]
    if core[0] in VOWELS:
        return core + "way" + tail
    split = 1
    while split < len(core) and core[split] not in VOWELS + "yY" + "'":
        split += 1
    if core[split - 1:split + 1].lower() == "qu":
        split += 1
    if split >= len(core) or core[split] == "'":
        return core + "ay" + tail
    return core[split:] + core[:split] + "ay" + tail


def text(english):
    return PIECES.sub(lambda found: found.group(1) or word(found.group(2)), english)


def table(english_table):
    """The same ids, each with its text in Pig Latin. Comments and malformed lines are left out."""
    lines = []
    for line in english_table.splitlines():
        pieces = [piece for piece in line.split("\t") if piece]
        if len(pieces) == 2 and pieces[0].isdigit():
            lines.append(f"{pieces[0]}\t{text(pieces[1])}")
    return "".join(line + "\n" for line in lines)
