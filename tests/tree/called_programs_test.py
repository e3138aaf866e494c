#!/usr/bin/python3
"""Every outside program the project's scripts and tests call comes from a
Debian package that scripts/packages.sh names (or from Debian's essential or
required set, which every Debian system has).

The commands are read from the shell scripts and the CMake files; for each
one dpkg says which package owns the program on this machine. A program no
package of the lists installs fails the test, whether or not it happens to be
installed here by hand. Since a program that is not installed has no owner to
ask about, every package the lists name must be installed here first
(scripts/test --install-only does that).

    called_programs_test.py SOURCE-DIR
    called_programs_test.py --calls FILE...   (only list the calls found)
"""

import functools
import os
import re
import subprocess
import sys

# Which lists of scripts/packages.sh install what a file calls: the play
# command installs only what builds the game, the benchmark its own few, and
# the rest is run by scripts/test. The first match wins.
LISTS_FOR_FILE = [
    (r"scripts/play$", ["BUILD_PACKAGES"]),
    (r"(CMakeLists\.txt|cmake/[^/]*\.cmake)$", ["BUILD_PACKAGES"]),
    (r"bench/", ["BUILD_PACKAGES", "BENCH_PACKAGES"]),
    (r"", ["BUILD_PACKAGES", "TEST_PACKAGES"]),
]
# The tests' own CMake files run tests, so their commands come from the test
# lists as well.
TEST_CMAKE = re.compile(r"^tests/.*(CMakeLists\.txt|\.cmake)$")

# sudo is what installs the lists when not run as root, so it cannot come
# from them.
NOT_FROM_THE_LISTS = {"sudo"}

SHELL_BUILTINS = set("""
    . : [ alias bg bind break builtin caller cd command compgen complete compopt continue declare
    dirs disown echo enable eval exec exit export false fc fg getopts hash help history jobs kill
    let local logout mapfile popd printf pushd pwd read readarray readonly return set shift shopt
    source suspend test times trap true type typeset ulimit umask unalias unset wait
    if then else elif fi for while until do done case esac in select function time { } ! [[ ]]
    """.split())
# Words after which the shell still expects a command.
KEEP_COMMAND_POSITION = {"if", "then", "else", "elif", "do", "while", "until", "{", "!", "time"}
# Programs that run the command that follows them: the options of theirs
# that take a value, and how many plain words of theirs come first.
WRAPPERS = {
    "exec": (set(), 0), "command": (set(), 0), "sudo": ({"-u", "-g"}, 0),
    "env": ({"-u", "--unset", "-C", "--chdir"}, 0), "nice": ({"-n", "--adjustment"}, 0),
    "timeout": ({"-s", "--signal", "-k", "--kill-after"}, 1),
    "unshare": ({"--propagation", "--setgroups", "-S", "--setuid", "-G", "--setgid", "--map-user", "--map-group",
                 "-R", "--root", "-w", "--wd"}, 0),
    "runuser": ({"-u", "--user", "-g", "--group", "-G", "--supp-group", "-s", "--shell"}, 0),
}
ASSIGNMENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?=")

OPERATORS = [";;&", ";;", ";&", "&&", "||", "|&", "<<<", "<<-", "&>>", "<<", ">>", ">&", "<&", "&>",
             ">|", "<>", ";", "&", "|", "(", ")", "<", ">", "\n"]
REDIRECTIONS = {"<<<", "<<-", "&>>", "<<", ">>", ">&", "<&", "&>", ">|", "<>", "<", ">"}
SEPARATORS = {";", "&", "&&", "||", "|", "|&", "(", "\n", ";;", ";&", ";;&"}


class Word:
    def __init__(self, text, dynamic, line):
        self.text, self.dynamic, self.line = text, dynamic, line


class Op:
    def __init__(self, text, line):
        self.text, self.line = text, line


class ShellReader:
    """Splits a shell script into lists of words and operators: one list for
    the script and one for each command substitution, process substitution
    and unquoted here-document expansion in it."""

    def __init__(self, text):
        self.s = text
        self.i = 0
        self.line = 1
        self.lists = []
        self.heredocs = []
        self.backticks = 0

    def peek(self, k=0):
        j = self.i + k
        return self.s[j] if j < len(self.s) else ""

    def advance(self, n=1):
        for _ in range(n):
            if self.i < len(self.s) and self.s[self.i] == "\n":
                self.line += 1
            self.i += 1

    def read_list(self, closer=None):
        """Reads commands up to the closer (")" or "`") or the end."""
        tokens = []
        self.lists.append(tokens)
        depth = 0
        while self.i < len(self.s):
            c = self.peek()
            if c in " \t":
                self.advance()
            elif c == "\\" and self.peek(1) == "\n":
                self.advance(2)
            elif c == "#":
                while self.i < len(self.s) and self.peek() != "\n":
                    self.advance()
            elif closer == "`" and c == "`":
                self.advance()
                return
            elif closer == ")" and c == ")" and depth == 0:
                self.advance()
                return
            elif c == "\n":
                tokens.append(Op("\n", self.line))
                self.advance()
                self.read_heredoc_bodies()
            elif c == "(" and self.peek(1) == "(" and (not tokens or isinstance(tokens[-1], Op)):
                self.advance(2)
                self.skip_arithmetic()
                tokens.append(Word("((", True, self.line))
            elif c in "<>" and self.peek(1) == "(":
                line = self.line
                self.advance(2)
                self.read_list(")")
                tokens.append(Word("<(", True, line))
            else:
                op = next((o for o in OPERATORS if self.s.startswith(o, self.i) and o != "\n"), None)
                if op:
                    tokens.append(Op(op, self.line))
                    self.advance(len(op))
                    if op == "(":
                        depth += 1
                    elif op == ")":
                        depth -= 1
                    elif op in ("<<", "<<-"):
                        self.note_heredoc()
                else:
                    word = self.read_word()
                    if word.text.isdigit() and self.peek() in "<>":
                        continue  # a file descriptor's number before a redirection
                    tokens.append(word)

    def note_heredoc(self):
        while self.peek() in " \t":
            self.advance()
        start = self.i
        word = self.read_word()
        quoted = any(q in self.s[start:self.i] for q in "'\"\\")
        self.heredocs.append((word.text, quoted))

    def read_heredoc_bodies(self):
        pending, self.heredocs = self.heredocs, []
        for delimiter, quoted in pending:
            while self.i < len(self.s):
                end = self.s.find("\n", self.i)
                end = len(self.s) if end < 0 else end
                if self.s[self.i:end].strip("\t") == delimiter:
                    self.advance(end + 1 - self.i)
                    break
                if quoted:
                    self.advance(end + 1 - self.i)
                else:
                    while self.i < min(end + 1, len(self.s)):
                        if self.peek() == "$" or self.peek() == "`":
                            self.read_dollar_or_backtick()
                        else:
                            self.advance()
                    end = self.i

    def read_word(self):
        text, dynamic, line = "", False, self.line
        while self.i < len(self.s):
            c = self.peek()
            if c == "(" and text.endswith("=") and ASSIGNMENT.match(text):
                self.skip_array()
                dynamic = True
                continue
            if c in " \t\n;&|()<>" or (c == "`" and self.backticks):
                break
            if c == "\\":
                text += self.peek(1)
                self.advance(2)
            elif c == "'":
                end = self.s.find("'", self.i + 1)
                end = len(self.s) if end < 0 else end
                text += self.s[self.i + 1:end]
                self.advance(end + 1 - self.i)
            elif c == '"':
                quoted, expanded = self.read_double_quoted()
                text += quoted
                dynamic |= expanded
            elif c in "$`":
                dynamic |= self.read_dollar_or_backtick()
                text += "$"
            else:
                text += c
                self.advance()
        return Word(text, dynamic, line)

    def skip_array(self):
        """Skips the (...) of an array assignment: words, not commands."""
        self.advance()
        while self.i < len(self.s) and self.peek() != ")":
            if self.peek() in " \t\n":
                self.advance()
            elif self.peek() == "#":
                while self.i < len(self.s) and self.peek() != "\n":
                    self.advance()
            else:
                self.read_word()
                if self.peek() in "(;&|<>":
                    self.advance()
        self.advance()

    def read_double_quoted(self):
        self.advance()
        text, dynamic = "", False
        while self.i < len(self.s) and self.peek() != '"':
            c = self.peek()
            if c == "\\":
                text += self.peek(1)
                self.advance(2)
            elif c in "$`":
                dynamic |= self.read_dollar_or_backtick()
                text += "$"
            else:
                text += c
                self.advance()
        self.advance()
        return text, dynamic

    def read_dollar_or_backtick(self):
        """Reads an expansion; True when it makes the word's text unknown."""
        if self.peek() == "`":
            self.advance()
            self.backticks += 1
            self.read_list("`")
            self.backticks -= 1
            return True
        nxt = self.peek(1)
        if nxt == "(" and self.peek(2) == "(":
            self.advance(3)
            self.skip_arithmetic()
        elif nxt == "(":
            self.advance(2)
            self.read_list(")")
        elif nxt == "{":
            self.advance(2)
            depth = 1
            while self.i < len(self.s) and depth:
                c = self.peek()
                if c in "$`" and self.peek(1) != "{":
                    self.read_dollar_or_backtick()
                    continue
                depth += {"{": 1, "}": -1}.get(c, 0)
                self.advance()
        elif nxt == "'":
            self.advance(2)
            while self.i < len(self.s) and self.peek() != "'":
                self.advance(2 if self.peek() == "\\" else 1)
            self.advance()
        elif re.match(r"[A-Za-z0-9_@*#?$!-]", nxt or " "):
            self.advance()
            if re.match(r"[A-Za-z_]", nxt):
                while re.match(r"[A-Za-z0-9_]", self.peek() or " "):
                    self.advance()
            else:
                self.advance()
        else:
            self.advance()
            return False  # a lone $
        return True

    def skip_arithmetic(self):
        depth = 2
        while self.i < len(self.s) and depth:
            depth += {"(": 1, ")": -1}.get(self.peek(), 0)
            self.advance()


def shell_functions(tokens):
    names = set()
    for k, t in enumerate(tokens):
        if not isinstance(t, Word) or t.dynamic:
            continue
        if (k + 2 < len(tokens) and isinstance(tokens[k + 1], Op) and tokens[k + 1].text == "("
                and isinstance(tokens[k + 2], Op) and tokens[k + 2].text == ")"):
            names.add(t.text)
        elif t.text == "function" and k + 1 < len(tokens) and isinstance(tokens[k + 1], Word):
            names.add(tokens[k + 1].text)
    return names


def shell_commands(tokens):
    """(name, line) of every literal command word in a list of tokens."""
    found = []
    command_position = True
    state = None  # None, "subject" (case WORD in), "pattern"
    wrapper = None
    wrapper_words = 0
    skip = 0
    k = 0
    while k < len(tokens):
        t = tokens[k]
        k += 1
        if isinstance(t, Op):
            # A here-document's delimiter was read with its operator.
            skip = 1 if t.text in REDIRECTIONS and t.text not in ("<<", "<<-") else 0
            if skip:
                continue
            if state == "pattern" and t.text == ")":
                state = None
                command_position = True
            elif t.text in (";;", ";&", ";;&"):
                state = "pattern"
            elif t.text in SEPARATORS:
                command_position = True
            wrapper = None
            continue
        if skip:
            skip -= 1
            continue
        if state == "subject":
            state = "pattern" if t.text == "in" else state
            continue
        if state == "pattern":
            if t.text == "esac":
                state = None
                command_position = False
            continue
        if wrapper is not None:
            if t.text in WRAPPERS[wrapper][0]:
                skip = 1
                continue
            if t.text.startswith("-") or (wrapper == "env" and ASSIGNMENT.match(t.text)):
                continue
            if wrapper_words:
                wrapper_words -= 1
                continue
            wrapper = None
            command_position = True
        if not command_position:
            continue
        if t.text == "[[":
            while k < len(tokens) and not (isinstance(tokens[k], Word) and tokens[k].text == "]]"):
                k += 1
            k += 1
            command_position = False
            continue
        if ASSIGNMENT.match(t.text) or t.text in KEEP_COMMAND_POSITION:
            continue
        if k + 1 < len(tokens) and isinstance(tokens[k], Op) and tokens[k].text == "(":
            k += 2  # a function's definition
            continue
        command_position = False
        if t.text == "case":
            state = "subject"
        elif t.text == "function":
            k += 1
            command_position = True
        elif not t.dynamic:
            found.append((t.text, t.line))
            if t.text in WRAPPERS:
                wrapper = t.text
                wrapper_words = WRAPPERS[wrapper][1]
    return found


CMAKE_CALL = re.compile(r"\b(add_test|add_custom_command|add_custom_target|execute_process|find_program)\s*\(",
                        re.IGNORECASE)
FIND_PROGRAM_KEYWORDS = {"NAMES_PER_DIR", "HINTS", "PATHS", "PATH_SUFFIXES", "DOC", "REQUIRED", "ENV",
                         "VALIDATOR", "REGISTRY_VIEW"}


def cmake_commands(text):
    """(name, line) of the programs CMake code runs or looks for."""
    text = re.sub(r"#[^\n]*", "", text)
    found = []
    for match in CMAKE_CALL.finditer(text):
        depth, j = 1, match.end()
        while j < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[j], 0)
            j += 1
        args = [a.strip('"') for a in re.findall(r'"[^"]*"|[^\s()]+', text[match.end():j - 1])]
        line = text.count("\n", 0, match.start()) + 1
        if match.group(1).lower() == "find_program":
            names = args[2:] if len(args) > 1 and args[1] == "NAMES" else args[1:2]
            # Where it is looked for beyond the search path (Qt's tools
            # live in Qt's own folder): a program found only there is the
            # one whose package counts.
            places = [a for n, a in enumerate(args) if n > 0 and args[n - 1] in ("HINTS", "PATHS")]
            for name in names:
                if name in FIND_PROGRAM_KEYWORDS or name.startswith("NO_"):
                    break
                there = [os.path.join(d, name) for d in places if os.path.isfile(os.path.join(d, name))]
                found.append((there[0] if there and not program_path(name) else name, line))
        else:
            found += [(args[n + 1], line) for n, a in enumerate(args[:-1]) if a == "COMMAND"]
    return [(name, line) for name, line in found if "$" not in name]


def is_cmake(path):
    return path.endswith(("CMakeLists.txt", ".cmake"))


def shell_calls(text, functions=frozenset()):
    """(name, line) of the programs a shell script calls; its own functions,
    those of the given set and the shell's builtins left out."""
    reader = ShellReader(text)
    reader.read_list()
    functions = set(functions).union(*(shell_functions(tokens) for tokens in reader.lists))
    return [(name, line) for tokens in reader.lists for name, line in shell_commands(tokens)
            if name not in functions and name not in SHELL_BUILTINS]


def functions_of(paths):
    """The functions the shell scripts define: sourced files share theirs."""
    names = set()
    for path in paths:
        if not is_cmake(path):
            reader = ShellReader(open(path, encoding="utf-8").read())
            reader.read_list()
            names = names.union(*(shell_functions(tokens) for tokens in reader.lists))
    return names


def calls(path, functions):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return cmake_commands(text) if is_cmake(path) else shell_calls(text, functions)


def project_files(source):
    """The shell scripts and CMake files of scripts/, tests/, bench/, .ci/,
    cmake/ and the top directory."""
    files = []
    for top in ["scripts", "tests", "bench", ".ci", "cmake", "."]:
        for directory, subdirs, names in os.walk(os.path.join(source, top)):
            if top == ".":
                subdirs[:] = []
            for name in sorted(names):
                path = os.path.join(directory, name)
                with open(path, "rb") as f:
                    head = f.read(64)
                if (name == "CMakeLists.txt" or name.endswith((".cmake", ".sh"))
                        or re.match(rb"#!\s*/(usr/)?bin/(env )?(ba)?sh\b", head)):
                    files.append(os.path.relpath(path, source))
    return sorted(set(files))


def run(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout


def package_lists(source):
    names = ["BUILD_PACKAGES", "TEST_PACKAGES", "BENCH_PACKAGES"]
    out = subprocess.run(
        ["bash", "-c", '. scripts/packages.sh && for n in "$@"; do echo "$n" ${!n}; done', "-", *names],
        capture_output=True, text=True, cwd=source, check=True).stdout
    return {line.split()[0]: line.split()[1:] for line in out.splitlines()}


def installed_packages():
    """package -> (essential or required, [first choice of each dependency])"""
    out = run("dpkg-query", "-W", "-f=${db:Status-Abbrev}\t${Package}\t${Essential}\t${Priority}\t"
              "${Pre-Depends}, ${Depends}\n")
    packages = {}
    for line in out.splitlines():
        status, name, essential, priority, depends = line.split("\t")
        if not status.startswith("ii"):
            continue
        first_choices = [re.split(r"[\s(:]", group.split("|")[0].strip())[0] for group in depends.split(",")]
        packages[name] = (essential == "yes" or priority == "required", [d for d in first_choices if d])
    return packages


def closure(names, packages):
    seen, todo = set(), list(names)
    while todo:
        name = todo.pop()
        if name in seen or name not in packages:
            continue
        seen.add(name)
        todo += packages[name][1]
    return seen


# Where Debian's packages put programs. Whatever /usr/local holds is this
# machine's own and no package's.
SEARCH_PATH = ["/usr/sbin", "/usr/bin", "/sbin", "/bin", "/usr/games"]


def program_path(program):
    """Where the program is found on the search path, or None."""
    paths = [program] if "/" in program else [os.path.join(d, program) for d in SEARCH_PATH]
    return next((p for p in paths if os.path.isfile(p) and os.access(p, os.X_OK)), None)


def owners(paths):
    """path -> the packages that own it, asking dpkg once for all: under its
    own name, the name it links to, and each with and without /usr (Debian 12
    has /bin under /usr while packages may still name /bin)."""
    names = {}
    for path in paths:
        for p in (path, os.path.realpath(path)):
            for name in (p, re.sub(r"^/usr/(s?bin)/", r"/\1/", p), re.sub(r"^/(s?bin)/", r"/usr/\1/", p)):
                names.setdefault(name, set()).add(path)
    found = {path: set() for path in paths}
    for line in run("dpkg", "-S", *names).splitlines():
        if line.startswith("diversion by") or ": " not in line:
            continue
        packages, name = line.rsplit(": ", 1)
        for path in names.get(name, ()):
            found[path] |= {p.strip().split(":")[0] for p in packages.split(",")}
    return found


def check(source):
    files = project_files(source)
    lists = package_lists(source)
    packages = installed_packages()
    failures = [f"scripts/packages.sh sets no {name}" for name, names in lists.items() if not names]
    missing = [f"{name} of {list_name}" for list_name, names in lists.items() for name in names
               if name not in packages]
    if failures or missing:
        return failures, missing
    functions = functions_of([os.path.join(source, f) for f in files])
    called = []
    for path in files:
        lists_for = next(l for pattern, l in LISTS_FOR_FILE if re.search(pattern, path))
        if TEST_CMAKE.match(path):
            lists_for = ["BUILD_PACKAGES", "TEST_PACKAGES"]
        for program, line in calls(os.path.join(source, path), functions):
            if program not in NOT_FROM_THE_LISTS and ("/" not in program or program.startswith("/")):
                called.append((program, f"{path} line {line}", tuple(lists_for)))
    found = {program: program_path(program) for program, _, _ in called}
    owned_by = owners(sorted({path for path in found.values() if path}))
    allowed = {key: closure([n for l in key for n in lists[l]], packages) for _, _, key in called}
    for program, where, key in called:
        path = found[program]
        if path is None:
            failures.append(f"{program} is called by {where} but is not installed here, though every "
                            f"package of the lists is: no package the lists name provides it")
        elif not owned_by[path]:
            failures.append(f"{program} is called by {where} but {path} belongs to no Debian package")
        elif not any(p in allowed[key] or packages.get(p, (False,))[0] for p in owned_by[path]):
            failures.append(f"{program} is called by {where} but comes from {', '.join(sorted(owned_by[path]))}, "
                            f"which {' and '.join(key)} in scripts/packages.sh do not install")
    return failures, []


def main(argv):
    if argv[1:2] == ["--calls"]:
        functions = functions_of(argv[2:])
        for path in argv[2:]:
            for program, line in calls(path, functions):
                print(f"{program}\t{path}:{line}")
        return 0
    failures, missing = check(argv[1])
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if failures:
        return 1
    if missing:
        # A machine that installed only what builds the game (Debian's build
        # machines) cannot tell who provides what; scripts/test installs all.
        print(f"SKIP: not installed here, so what they provide cannot be told apart: {', '.join(missing)}; "
              f"scripts/test --install-only installs them", file=sys.stderr)
        return 77
    print("ok: every program the scripts and tests call comes from the package lists")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
