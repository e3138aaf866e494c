#!/usr/bin/python3
"""Every test of a build tree says by its labels what it needs, for the test
runs choose by label: Debian's build machines run those labelled unit alone,
so a test that needs more must never carry it.

    labels_test.py CTEST BUILD-DIR
"""

import json
import subprocess
import sys

# unit: nothing but the build. display: an X server of its own. package:
# builds or inspects the Debian package. root-network: root and the mirror.
# web: emscripten, node and the page's build.
# alone: the whole machine, nothing else running beside it.
KNOWN = {"unit", "display", "package", "root-network", "web", "alone"}


def problems(tests):
    """What is wrong with the labels of (name, labels) pairs."""
    found = []
    for name, labels in tests:
        labels = set(labels)
        if not labels:
            found.append(f"{name} has no label")
        elif labels - KNOWN:
            found.append(f"{name} has labels no test run knows: {', '.join(sorted(labels - KNOWN))}")
        elif "unit" in labels and len(labels) > 1:
            found.append(f"{name} is labelled unit, which needs nothing, and {', '.join(sorted(labels - {'unit'}))}")
    return found


# name, labels, whether problems() must find a fault
CASES = [
    ("a test that needs nothing", ["unit"], False),
    ("a test with two needs", ["package", "root-network"], False),
    ("a window test that needs the machine alone", ["display", "alone"], False),
    ("no label", [], True),
    ("a label of a name no run chooses", ["tools"], True),
    ("unit and a display", ["unit", "display"], True),
    ("unit and alone", ["unit", "alone"], True),
]


def labelled_tests(ctest, build):
    out = subprocess.run([ctest, "--show-only=json-v1", "--test-dir", build],
                         capture_output=True, text=True, check=True).stdout
    for test in json.loads(out)["tests"]:
        # gtest_discover_tests' stand-in for a program not built yet
        if test["name"].endswith("_NOT_BUILT"):
            continue
        labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
        yield test["name"], labels


def main(argv):
    failures = [f"the check misjudges {name}" for name, labels, faulty in CASES
                if bool(problems([(name, labels)])) != faulty]
    failures += problems(labelled_tests(argv[1], argv[2]))
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if failures:
        return 1
    print("ok: every test is labelled by what it needs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
