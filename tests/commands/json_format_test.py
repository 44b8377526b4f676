#!/usr/bin/env python3
"""The JSON formatter: its layout rules, numbers and text kept exactly, and --check.
Usage: json_format_test.py SOURCE_DIR"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(sys.argv.pop(1)) / "tools" / "json_format.py"
sys.path.insert(0, str(TOOL.parent))
import json_format  # noqa: E402


class Layout(unittest.TestCase):
    def test_cases(self):
        long_numbers = "[" + ", ".join(str(i) + ".50" for i in range(60)) + "]"
        cases = [
            # numbers keep their spelling; small components stay on one line
            ('{"a":1.0,"b":0.1,"c":-0,"d":1e5,"e":[0.0,  2]}',
             '{ "a": 1.0, "b": 0.1, "c": -0, "d": 1e5, "e": [0.0, 2] }\n'),
            # an object holding an object has one member a line; empty ones stay closed
            ('{"children":{"Gun":{"layer":"Enemy"},"Body":{}},"x":[]}',
             '{\n  "children": {\n    "Gun": { "layer": "Enemy" },\n    "Body": {}\n  },\n  "x": []\n}\n'),
            # a long array of numbers stays on one line; a long array of text does not
            ('{"curve":' + long_numbers + "}", '{\n  "curve": ' + long_numbers + "\n}\n"),
            ('["' + "a" * 70 + '","' + "b" * 70 + '"]', '[\n  "' + "a" * 70 + '",\n  "' + "b" * 70 + '"\n]\n'),
            # text is written as UTF-8 with the escapes JSON needs; repeated keys are kept
            ('{"t":"Ph\\u1ea7n \\"x\\"\\n","t":true,"n":null}', '{ "t": "Phần \\"x\\"\\n", "t": true, "n": null }\n'),
        ]
        for source, expected in cases:
            with self.subTest(source=source[:40]):
                self.assertEqual(json_format.format_text(source), expected)
                self.assertEqual(json_format.format_text(expected), expected)

    def test_what_is_not_json_fails(self):
        for source in ['{"a": 1,}', '{"a": NaN}', '[1, 2']:
            with self.subTest(source=source), self.assertRaises(ValueError):
                json_format.format_text(source)


class Command(unittest.TestCase):
    def run_tool(self, *args):
        return subprocess.run([sys.executable, str(TOOL), *args], capture_output=True, text=True)

    def test_check_lists_unformatted_files_and_rewriting_fixes_them(self):
        with tempfile.TemporaryDirectory() as folder:
            good, bad, broken = Path(folder, "good.json"), Path(folder, "sub", "bad.json"), Path(folder, "broken.json")
            bad.parent.mkdir()
            good.write_text('{ "a": [1, 2] }\n')
            bad.write_text('{"a": [1,\n 2]}')
            checked = self.run_tool("--check", folder)
            self.assertEqual(checked.returncode, 1)
            self.assertIn(str(bad), checked.stdout)
            self.assertNotIn(str(good), checked.stdout)
            self.assertEqual(bad.read_text(), '{"a": [1,\n 2]}')

            self.assertEqual(self.run_tool(folder).returncode, 0)
            self.assertEqual(bad.read_text(), '{ "a": [1, 2] }\n')
            self.assertEqual(self.run_tool("--check", folder).returncode, 0)

            broken.write_text("{")
            failed = self.run_tool("--check", folder)
            self.assertEqual(failed.returncode, 1)
            self.assertIn(str(broken), failed.stderr)


if __name__ == "__main__":
    unittest.main()
