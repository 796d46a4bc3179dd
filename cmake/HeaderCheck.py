#!/usr/bin/env python3
"""Writes the translation units of the header check: one per header, which includes the header alone.

A unit may start with a precompiled set, and only with one the header would read before its own
code anyway:
- its standard headers are each named by an unconditional #include of the header's leading
  includes (the #include lines before its first other line) or of a project header they reach;
  they are self-contained and the project's macros are all prefixed, so reading them first
  changes nothing;
- its project header, if it has one, is the header's first project include, or that one's first
  project include, and so on: the header would read it, and all it includes, before anything else
  of the project.
The header's own text then meets the same declarations as when it is compiled on its own, so a
header that leaves out an include it needs still fails. The set is chosen again whenever a header
changes; a unit is written only when its text changes, so only the headers concerned compile again.

Which headers are checked is the scope file's say (scripts/check-headers writes it): "all", or
"since COMMIT" and the files changed since that commit (relative to SOURCE_DIR, one a line), which
the full check has covered. Then a header is checked when it changed or reaches a changed file
through its includes (any of them, conditional ones too); the unit of any other header is left
empty. A changed build setting (CMakeLists.txt, CMakePresets.json, cmake/) or a header gone since
(a header may still include it) checks them all.

    HeaderCheck.py SOURCE_DIR OUT_DIR HEADER_LIST SCOPE_FILE SET...

HEADER_LIST names the headers (relative to SOURCE_DIR), one a line; each SET is
"WRAPPER=std1,std2,...=PROJECT_HEADER" (the file that includes the precompiled set, its standard
headers and its project header, a full path or nothing).
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from BuildFiles import write_if_changed  # noqa: E402

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')
CONDITION_OPEN = re.compile(r'\s*#\s*if')
CONDITION_CLOSE = re.compile(r'\s*#\s*endif')
PRAGMA_ONCE = re.compile(r'\s*#\s*pragma\s+once\s*$')


def strip_comments(text):
    # Block comments keep their line breaks; line comments go.
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return [re.sub(r'//.*', '', line) for line in text.split('\n')]


class Project:
    def __init__(self, source_dir):
        self.include_dirs = [os.path.join(source_dir, 'src'), os.path.join(source_dir, 'tests')]
        self.lines = {}
        self.reached = {}

    def text(self, path):
        if path not in self.lines:
            with open(path, errors='replace') as f:
                self.lines[path] = strip_comments(f.read())
        return self.lines[path]

    def resolve(self, including, kind, name):
        """The project file an include names, or None for a header from outside the project."""
        dirs = ([os.path.dirname(including)] if kind == '"' else []) + self.include_dirs
        for d in dirs:
            candidate = os.path.normpath(os.path.join(d, name))
            if os.path.isfile(candidate):
                return candidate
        return None

    def leading(self, path):
        """The includes before the first line that is neither an include nor #pragma once."""
        out = []
        for line in self.text(path):
            if not line.strip() or PRAGMA_ONCE.match(line):
                continue
            m = INCLUDE.match(line)
            if not m:
                break
            out.append(m.groups())
        return out

    def unconditional(self, path):
        """Every include of the file outside #if sections."""
        out, depth = [], 0
        for line in self.text(path):
            if CONDITION_OPEN.match(line):
                depth += 1
            elif CONDITION_CLOSE.match(line):
                depth -= 1
            elif depth == 0:
                m = INCLUDE.match(line)
                if m:
                    out.append(m.groups())
        return out

    def first_project_includes(self, path):
        """The header's first project include, that one's first project include, and so on."""
        chain = []
        while True:
            follow = None
            for kind, name in self.leading(path):
                follow = self.resolve(path, kind, name)
                if follow:
                    break
            if follow is None or follow in chain:
                return chain
            chain.append(follow)
            path = follow

    def every_include(self, path):
        """Every include of the file, inside #if sections too."""
        return [m.groups() for m in map(INCLUDE.match, self.text(path)) if m]

    def reaches(self, path, files):
        """Whether the header, or any project file its includes reach, is one of the files."""
        seen, stack = set(), [path]
        while stack:
            current = stack.pop()
            if current in seen:
                continue
            if current in files:
                return True
            seen.add(current)
            for kind, name in self.every_include(current):
                target = self.resolve(current, kind, name)
                if target:
                    stack.append(target)
        return False

    def outside_headers(self, path, includes):
        """The headers from outside the project that the includes reach for certain."""
        names, seen = set(), set()
        stack = [(path, kind, name) for kind, name in includes]
        while stack:
            including, kind, name = stack.pop()
            target = self.resolve(including, kind, name)
            if target is None:
                if kind == '<':
                    names.add(name)
                continue
            if target in seen:
                continue
            seen.add(target)
            stack.extend((target, k, n) for k, n in self.unconditional(target))
        return names


def choose(project, path, sets):
    """The wrapper of the set that saves the most, or None."""
    reached = project.outside_headers(path, project.leading(path))
    chain = project.first_project_includes(path)
    best, best_rank = None, None
    for wrapper, members, hub in sets:
        if not members <= reached:
            continue
        if hub and hub not in chain:
            continue
        # The nearer its project header is to the header, the more the set holds.
        rank = (-chain.index(hub) if hub else -len(chain) - 1, len(members))
        if best_rank is None or rank > best_rank:
            best, best_rank = wrapper, rank
    return best


BUILD_SETTINGS = re.compile(r'(CMakeLists\.txt|CMakePresets\.json|cmake/.*)$')


def read_scope(source_dir, scope_file):
    """(the commit the scope counts from, the changed files as full paths), or (None, None) for all."""
    with open(scope_file) as f:
        lines = [line.strip() for line in f if line.strip()]
    if not lines or not lines[0].startswith('since '):
        return None, None
    changed = lines[1:]
    if any(BUILD_SETTINGS.match(name) or (name.endswith('.h') and not os.path.exists(os.path.join(source_dir, name)))
           for name in changed):
        return None, None
    return lines[0][len('since '):], set(os.path.normpath(os.path.join(source_dir, name)) for name in changed)


def main(argv):
    source_dir, out_dir, header_list, scope_file = argv[1:5]
    base, changed = read_scope(source_dir, scope_file)
    sets = []
    for entry in argv[5:]:
        wrapper, members, hub = entry.split('=', 2)
        sets.append((wrapper, set(m for m in members.split(',') if m),
                     os.path.normpath(hub) if hub else None))
    project = Project(source_dir)
    with open(header_list) as f:
        headers = [line.strip() for line in f if line.strip()]
    checked = 0
    for header in headers:
        path = os.path.normpath(os.path.join(source_dir, header))
        if changed is not None and not project.reaches(path, changed):
            write_if_changed(os.path.join(out_dir, header + '.cpp'),
                             '// %s: as at %s, which the full check covered.\n' % (header, base))
            continue
        checked += 1
        wrapper = choose(project, path, sets)
        text = '#include "%s"\n' % wrapper if wrapper else ''
        text += '#include "%s"\n' % path
        write_if_changed(os.path.join(out_dir, header + '.cpp'), text)
    if changed is not None:
        print('header check: %d of %d headers changed since %s or reach a change' % (checked, len(headers), base[:12]))


if __name__ == '__main__':
    main(sys.argv)
