#!/usr/bin/env python3
"""Writes the game's JSON files in one format, so that a change shows as the lines it changes.

The format: two spaces of indentation, members in the order they are written, numbers spelled
exactly as they are ("1.0" stays "1.0"), text as UTF-8. An array of plain numbers is always one line,
however long (a curve, a spline's points). An object that holds an object (a template's object with
its components, "children") has one member a line. Any other array or object goes on one line when
that line fits in 120 columns, and otherwise has one member a line. A file ends with one newline.

  tools/json_format.py [--check] [PATH...]

Each PATH is a JSON file or a folder searched for *.json; without one, the JSON kept in the
repository by hand (assets/, tests/fixtures/, docs/, CMakePresets.json). Files are rewritten in
place; with --check nothing is written, and the files that are not in the format are listed and the
exit status is 1. A file that is not JSON is an error either way. The rewritten text is read back and
must hold the same values as the original, member for member, or the file is left alone.
"""

import json
import sys
from pathlib import Path

WIDTH = 120
INDENT = "  "
ROOT = Path(__file__).resolve().parent.parent
DEFAULT_PATHS = ["assets", "tests/fixtures", "docs", "CMakePresets.json"]


class Number(str):
    """A number as it is spelled in the file."""


class Members(list):
    """An object's members as (key, value) pairs, in order, repeated keys kept."""


def _no_constant(name):
    raise ValueError(f"{name} is not JSON")


def parse(text):
    return json.loads(text, parse_int=Number, parse_float=Number, parse_constant=_no_constant,
                      object_pairs_hook=Members)


def _text(value):
    return json.dumps(value, ensure_ascii=False)


def one_line(value):
    if isinstance(value, Members):
        if not value:
            return "{}"
        return "{ " + ", ".join(f"{_text(k)}: {one_line(v)}" for k, v in value) + " }"
    if isinstance(value, list):
        return "[" + ", ".join(one_line(v) for v in value) + "]"
    if isinstance(value, Number):
        return str(value)
    return _text(value)


def _numbers_only(value):
    return isinstance(value, list) and not isinstance(value, Members) and all(isinstance(v, Number) for v in value)


def _holds_object(value):
    return isinstance(value, Members) and any(isinstance(v, Members) and v for _, v in value)


def write(value, indent, used):
    """The text of `value` starting at column `used` of a line indented `indent` levels, where the
    line ends with one more character after it (a comma or a closing bracket)."""
    if not isinstance(value, list) or not value:
        return one_line(value)
    line = one_line(value)
    if _numbers_only(value) or (used + len(line) + 1 <= WIDTH and not _holds_object(value)):
        return line
    inner = INDENT * (indent + 1)
    if isinstance(value, Members):
        parts = []
        for key, member in value:
            head = f"{inner}{_text(key)}: "
            parts.append(head + write(member, indent + 1, len(head)))
        return "{\n" + ",\n".join(parts) + "\n" + INDENT * indent + "}"
    parts = [inner + write(element, indent + 1, len(inner)) for element in value]
    return "[\n" + ",\n".join(parts) + "\n" + INDENT * indent + "]"


def format_text(text):
    value = parse(text)
    formatted = write(value, 0, 0) + "\n"
    if parse(formatted) != value:
        raise ValueError("the formatted text would hold other values")
    return formatted


def json_files(paths):
    for path in paths:
        if path.is_dir():
            yield from sorted(path.rglob("*.json"))
        else:
            yield path


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if any(a.startswith("-") for a in args):
        print(__doc__.strip().splitlines()[4], file=sys.stderr)
        return 2
    paths = [Path(a) for a in args] or [ROOT / p for p in DEFAULT_PATHS]
    unformatted, broken = [], []
    for file in json_files(paths):
        try:
            text = file.read_text(encoding="utf-8")
            formatted = format_text(text)
        except (OSError, ValueError) as error:
            broken.append(f"{file}: {error}")
            continue
        if formatted == text:
            continue
        if check:
            unformatted.append(str(file))
        else:
            file.write_text(formatted, encoding="utf-8")
    for line in broken:
        print(line, file=sys.stderr)
    if unformatted:
        print("These JSON files are not in the format (fix with tools/json_format.py):")
        for file in unformatted:
            print(f"  {file}")
    return 1 if broken or unformatted else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
