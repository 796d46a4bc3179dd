#!/usr/bin/env python3
"""Checks that a test program built from batched sources names each test's own file and line.

    BatchLines.py PROGRAM SOURCE...

gtest's listing (--gtest_list_tests --gtest_output=json) must give every TEST and TEST_F
of the sources with its own file (the full path) and the line of its macro, and no test
from anywhere else; a run must report the failure marked "// the failure" in a source at that
file and line. Exits 1 with the differences, else 0.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

TEST = re.compile(r'^TEST(?:_F)?\((\w+),\s*(\w+)\)')


def expected(sources):
    tests, failures = {}, []
    for path in sources:
        path = os.path.abspath(path)
        with open(path) as f:
            for number, line in enumerate(f, 1):
                m = TEST.match(line)
                if m:
                    tests['%s.%s' % m.groups()] = (path, number)
                if '// the failure' in line:
                    failures.append('%s:%d: Failure' % (path, number))
    return tests, failures


def listed(program):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, 'list.json')
        subprocess.run([program, '--gtest_list_tests', '--gtest_output=json:' + out], check=True,
                       stdout=subprocess.DEVNULL)
        with open(out) as f:
            listing = json.load(f)
    return {'%s.%s' % (suite['name'], test['name']): (test['file'], test['line'])
            for suite in listing['testsuites'] for test in suite['testsuite']}


def main(program, sources):
    tests, failures = expected(sources)
    problems = []
    got = listed(program)
    for name in sorted(set(tests) | set(got)):
        if tests.get(name) != got.get(name):
            problems.append('%s: listed at %s, defined at %s' % (name, got.get(name), tests.get(name)))
    run = subprocess.run([program], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode == 0 and failures:
        problems.append('the run passed, but it holds a failing test')
    for failure in failures:
        if failure not in run.stdout:
            problems.append('no report "%s" in the run:\n%s' % (failure, run.stdout))
    if not tests or not failures:
        problems.append('the sources hold no test or no marked failure')
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2:]))
