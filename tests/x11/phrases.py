# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""The phrases a screen reader is to say, as the speech checks write them:
<a> takes a number from what is said, {a} is a number taken before."""

import re


def phrase_regex(template, known):
    """The regular expression of a phrase, numbers to take as named groups."""
    pattern = ""
    for piece in re.split(r"(<\w+>|\{\w+\})", template):
        if piece.startswith("<"):
            pattern += rf"(?P<{piece[1:-1]}>-?\d+)"
        elif piece.startswith("{"):
            pattern += re.escape(str(known[piece[1:-1]]))
        else:
            pattern += re.escape(piece)
    return pattern
