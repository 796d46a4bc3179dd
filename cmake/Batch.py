#!/usr/bin/env python3
"""The test sources' batches: a few files of one package's tests compiled as one translation unit.

    Batch.py plan SIZE FILE...      prints the batches, one a line, the files joined by "|"
    Batch.py write OUT FILE...      writes the batch OUT from the files (only when it changes)

plan keeps apart two files that both declare a name at file scope (a class, a function, a
variable, an alias, inside an anonymous namespace or not, as far as the lines that start at the
left margin tell), so their batch still compiles, and puts the files that open a namespace to
the rest ("using namespace" at file scope) last in their batch, with only files that open the
same namespaces. write copies each file whole under a banner
naming it, so every one of them stays in the main file (GCC checks the linkage of a test's
fixture there as in the file itself); a quoted include found beside its file is written with its
full path, and a macro a file defines is undefined after it.
"""
import os
import re
import sys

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
USING_NAMESPACE = re.compile(r'^using\s+namespace\b')
LOCAL_INCLUDE = re.compile(r'^(\s*#\s*include\s*")([^"]+)(".*)$')
DEFINE = re.compile(r'^\s*#\s*define\s+([A-Za-z_]\w*)')


NOT_NAMES = {'static_assert', 'decltype', 'sizeof', 'alignof', 'noexcept', 'operator'}


def declared(path):
    """The names the file declares at file scope, and whether it opens a namespace to the rest."""
    names, opens = {}, set()
    with open(path, errors='replace') as f:
        for line in f:
            if USING_NAMESPACE.match(line):
                opens.add(line.strip())
                continue
            for pattern in DECLARED:
                m = pattern.match(line)
                if m:
                    name = m.group(1)
                    if re.fullmatch(r'[A-Z][A-Z0-9_]*', name) and not pattern.pattern.startswith('^#'):
                        # A macro's use declares what its arguments name: keep the whole line.
                        name = line.strip()
                    if name in NOT_NAMES:
                        break
                    # The same alias or using-declaration twice is no clash; any other is.
                    same = line.strip() if pattern in REPEATABLE else None
                    if names.get(name, same) != same:
                        same = None
                    names[name] = same
                    break
    return names, frozenset(opens)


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


def plan(size, files):
    # A "using namespace" reaches the files after it: the files that open namespaces come last
    # in their batch, and only files that open the same ones share a batch.
    batches = []  # [folder, files, names, the namespaces opened, the files that open them]
    for path in sorted(files):
        folder = group(path)
        names, opens = declared(path)
        for batch in batches:
            if (batch[0] == folder and len(batch[1]) + len(batch[4]) < size
                    and not clash(names, batch[2]) and (not opens or batch[3] in (None, opens))):
                break
        else:
            batch = [folder, [], {}, None, []]
            batches.append(batch)
        for name, same in names.items():
            batch[2][name] = same if batch[2].get(name, same) == same else None
        if opens:
            batch[3] = opens
            batch[4].append(path)
        else:
            batch[1].append(path)
    for _, paths, _, _, last in batches:
        print('|'.join(paths + last))


def write(out, files):
    text = ['// Generated from the test sources below; edit those, not this file.\n']
    for path in files:
        folder = os.path.dirname(path)
        text.append('\n// ---- %s ----\n' % path)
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
    text = ''.join(text)
    old = None
    if os.path.exists(out):
        with open(out) as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, 'w') as f:
            f.write(text)


if __name__ == '__main__':
    if sys.argv[1] == 'plan':
        plan(int(sys.argv[2]), sys.argv[3:])
    else:
        write(sys.argv[2], sys.argv[3:])
