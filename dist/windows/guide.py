#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later

"""The user's guide as one HTML page, which a Windows user opens with a
double click: made from the same Markdown the Linux package carries, with
its pictures written into the page, so that the page needs nothing beside
it. The same input gives the same bytes.

    guide.py <guide.md> <out.html>
"""

import base64
import os
import re
import sys

import markdown
from markdown.extensions.toc import TocExtension, slugify_unicode

STYLE = """
body { font-family: Tahoma, Verdana, sans-serif; font-size: 1.05em;
       line-height: 1.5; max-width: 46em; margin: 2em auto; padding: 0 1em;
       color: #000; background: #fff; }
img { max-width: 100%; height: auto; }
code, pre { font-family: Consolas, "DejaVu Sans Mono", monospace; }
pre { background: #f2f2f2; padding: 0.5em 1em; overflow-x: auto; }
strong { color: #000080; }
"""


def main(source, out):
    with open(source, encoding="utf-8") as f:
        text = f.read()
    title = re.search(r"^# (.+)$", text, re.M).group(1)
    # Headings get the ids the guide's own links use: the heading's words,
    # Turkish letters kept, joined by hyphens.
    body = markdown.markdown(text, output_format="html",
                             extensions=["fenced_code", TocExtension(slugify=slugify_unicode)])
    folder = os.path.dirname(os.path.abspath(source))

    def inline(match):
        with open(os.path.join(folder, match.group(2)), "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        return f'{match.group(1)}"data:image/png;base64,{data}"'

    body = re.sub(r'(<img [^>]*src=)"([^":]+\.png)"', inline, body)
    page = (f'<!DOCTYPE html>\n<html lang="tr">\n<head>\n<meta charset="utf-8">\n'
            f'<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f"<title>{title}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n"
            f"{body}\n</body>\n</html>\n")
    with open(out, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(page)


if __name__ == "__main__":
    main(*sys.argv[1:])
