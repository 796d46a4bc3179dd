#!/usr/bin/env python3
"""The test sources' batches: a few files of one package's tests compiled as one translation unit.

    Batch.py plan SIZE FILE...      prints the batches, one a line, the files joined by "|"
    Batch.py write OUT FILE...      writes the batch OUT from the files (only when it changes)

plan keeps apart two files that both declare a name at file scope (a class, a function, a
variable, an alias, inside an anonymous namespace or not, as far as the lines that start at the
left margin tell; two files defining a class on the same line, whose registrars that line names,
too), a file that declares a function and one that names it, and a file that opens
a namespace to the rest ("using namespace" at file scope) and one that declares a name it uses;
the files that open namespaces come last in their batch, with only files that open the same
ones. So every name means in the batch what it means in its file. write copies each file whole
under a banner naming it; a quoted include found beside its file is written with its full path,
and a macro a file defines is undefined after it. Each copy starts with a line directive naming
its file by its full path, so a compiler message, a test failure (__FILE__ and __LINE__), gtest's
listing and the debugger name the test file and its own line, not the batch. (GCC then takes the
copies for included files, so the batches build without its one check that tells a header from
the main file by the file's name, -Wsubobject-linkage; the dev preset keeps it.)
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from BuildFiles import write_if_changed  # noqa: E402

DECLARED = [
    re.compile(r'^(?:template\s*<.*>\s*)?(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+'
               r'(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)'),
    re.compile(r'^using\s+([A-Za-z_]\w*)\s*='),
    re.compile(r'^namespace\s+([A-Za-z_]\w*)\s*='),
    re.compile(r'^using\s+(?!namespace\b)[\w:]*::([A-Za-z_]\w*)\s*;'),
    re.compile(r'^#\s*define\s+([A-Za-z_]\w*)'),
    # A function or a variable: the last name before "(", "=", "{", "[" or ";".
    re.compile(r'^(?!namespace\b|using\b|return\b|TEST|INSTANTIATE|template\b|typedef\b)(?=[A-Za-z_])'
               r'[^(=;{\[]*?([A-Za-z_]\w*)\s*(?:\(|=|\{|\[|;)'),
]
REPEATABLE = DECLARED[1:4]
FUNCTION = DECLARED[-1]
WORD = re.compile(r'[A-Za-z_]\w*')
USING_NAMESPACE = re.compile(r'^using\s+namespace\b')
CLASS_DEFINITION = re.compile(r'^\s*RT_DEFINE_CLASS\s*\(')
LOCAL_INCLUDE = re.compile(r'^(\s*#\s*include\s*")([^"]+)(".*)$')
DEFINE = re.compile(r'^\s*#\s*define\s+([A-Za-z_]\w*)')


NOT_NAMES = {'static_assert', 'decltype', 'sizeof', 'alignof', 'noexcept', 'operator'}


class Source:
    """What planning needs of a test file: the names it declares at file scope (each with its
    line when the same alias or using-declaration may come twice), the functions among them,
    the namespaces it opens to the rest of the file, and every word in it."""

    def __init__(self, path):
        self.path = path
        self.names, self.functions, opens = {}, set(), set()
        with open(path, errors='replace') as f:
            text = f.read()
        self.words = set(WORD.findall(text))
        for number, line in enumerate(text.split('\n'), 1):
            if CLASS_DEFINITION.match(line):
                # The class's registrar is named by the line it stands on (RT_DEFINE_CLASS): two
                # files defining a class on the same line would clash.
                self.names['rtClassRegistrar_%d' % number] = None
            if USING_NAMESPACE.match(line):
                opens.add(line.strip())
                continue
            for pattern in DECLARED:
                m = pattern.match(line)
                if not m:
                    continue
                name = m.group(1)
                if re.fullmatch(r'[A-Z][A-Z0-9_]*', name) and not pattern.pattern.startswith('^#'):
                    # A macro's use declares what its arguments name: keep the whole line.
                    name = line.strip()
                elif pattern is FUNCTION and line[m.end() - 1] == '(':
                    self.functions.add(name)
                if name in NOT_NAMES:
                    break
                # The same alias or using-declaration twice is no clash; any other is.
                same = line.strip() if pattern in REPEATABLE else None
                if self.names.get(name, same) != same:
                    same = None
                self.names[name] = same
                break
        self.opens = frozenset(opens)


def clash(names, others):
    return any(n in others and (names[n] is None or names[n] != others[n]) for n in names)


def group(path):
    """The folder whose files may share a batch: tests/<area>/<package>."""
    folder = os.path.dirname(path)
    parts = folder.split(os.sep)
    if 'tests' in parts:
        start = len(parts) - 1 - parts[::-1].index('tests')
        return os.sep.join(parts[:start + 3])
    return folder


class Batch:
    def __init__(self, folder):
        self.folder, self.plain, self.openers = folder, [], []
        self.names, self.functions, self.words = {}, set(), set()
        self.opens, self.opener_words = None, set()

    def takes(self, source, size):
        """Whether the file can join without changing what a name means in any of the files."""
        if len(self.plain) + len(self.openers) >= size or clash(source.names, self.names):
            return False
        # A function's overloads would meet: no file may name another's function.
        if source.functions & self.words or self.functions & source.words:
            return False
        # A "using namespace" reaches the files after it, and a file that opens a namespace
        # would find the others' names beside the namespace's: openers come last, open the
        # same namespaces, and name nothing the others declare.
        if source.opens:
            return self.opens in (None, source.opens) and not (set(self.names) & source.words)
        return not (set(source.names) & self.opener_words)

    def add(self, source):
        for name, same in source.names.items():
            self.names[name] = same if self.names.get(name, same) == same else None
        self.functions |= source.functions
        self.words |= source.words
        if source.opens:
            self.opens = source.opens
            self.opener_words |= source.words
            self.openers.append(source.path)
        else:
            self.plain.append(source.path)


def plan(size, files):
    batches = []
    for path in sorted(files):
        source = Source(path)
        folder = group(path)
        batch = next((b for b in batches if b.folder == folder and b.takes(source, size)), None)
        if batch is None:
            batch = Batch(folder)
            batches.append(batch)
        batch.add(source)
    for batch in batches:
        print('|'.join(batch.plain + batch.openers))


def line_directive(number, path):
    """The directive that makes the next line line `number` of `path`."""
    return '#line %d "%s"\n' % (number, path.replace('\\', '\\\\').replace('"', '\\"'))


def write(out, files):
    text = ['// Generated from the test sources below; edit those, not this file.\n']
    for path in files:
        folder = os.path.dirname(path)
        text.append('\n// ---- %s ----\n' % path)
        # Every line of the file is copied in its place, so one directive serves them all.
        text.append(line_directive(1, os.path.abspath(path)))
        defined = []
        with open(path, errors='replace') as f:
            for line in f:
                m = LOCAL_INCLUDE.match(line)
                if m and os.path.isfile(os.path.join(folder, m.group(2))):
                    line = '%s%s%s\n' % (m.group(1), os.path.normpath(os.path.join(folder, m.group(2))),
                                         m.group(3))
                d = DEFINE.match(line)
                if d:
                    defined.append(d.group(1))
                text.append(line if line.endswith('\n') else line + '\n')
        text.extend('#undef %s\n' % name for name in defined)
    write_if_changed(out, ''.join(text))


if __name__ == '__main__':
    if sys.argv[1] == 'plan':
        plan(int(sys.argv[2]), sys.argv[3:])
    else:
        write(sys.argv[2], sys.argv[3:])
