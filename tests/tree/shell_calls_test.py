#!/usr/bin/python3
"""What the package lists' check reads as a call of a program, on the shell
and CMake constructs the project's scripts use: a construct it misreads
would either let a missing package through or fail on words that are no
commands."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from called_programs_test import cmake_commands, shell_calls  # noqa: E402

SHELL_CASES = [
    ("a pipeline and lists", "a | b && c; d || e &\nf", "a b c d e f"),
    ("substitutions, quoted or not, and backticks", 'x="$(foo "$(bar)")" y=`uname -m` z=$(baz)', "foo bar uname baz"),
    ("a function's own name is no program", "f() {\n  g | h\n}\nf\nfunction k { m; }\nk", "g h m"),
    ("assignments and redirections before and after", "A=1 B=\"$x\" prog >out 2>&1 <in 9>&-", "prog"),
    ("an fd redirected alone", 'exec 9>"$WORK/fd"\nexec 9>&-', ""),
    ("comments", "# not this\nyes # nor this\necho a#b", "yes"),
    ("keywords keep the place of a command",
     "if a; then b; elif c; then d; else e; fi\nwhile f; do g; done\nuntil ! h; do :; done", "a b c d e f g h"),
    ("a for loop's words", "for p in one two; do q \"$p\"; done", "q"),
    ("case patterns are no commands",
     'case "$x" in\n  zardavi:*) ;;\n  0) one ;;\n  *) two ;;\nesac\nafter', "one two after"),
    ("an array's words, quoted brackets and all", "A=(x y '(' ')' '\\' \"|\" z\n  w)\nnext", "next"),
    ("a test's operators", "[[ a && b || c ]] && d\n[ -n x ] || e", "d e"),
    ("arithmetic", "(( n++ )) && d\nm=$((1 + (2 * 3))) f", "d f"),
    ("commands in variables are unknown", '"$GAME" arg\n$sudo apt-get install x\n"${CMD[@]}" y', ""),
    ("process substitution", "diff <(sort x) >(tee y)", "diff sort tee"),
    ("wrappers and the command they run",
     "timeout 10 xdotool search\ntimeout -s KILL 5 sleep 1\nenv -u X -i A=1 prog\ncommand -v tool\nexec unshare -m bash",  # command and exec are builtins
     "timeout xdotool timeout sleep env prog tool unshare bash"),
    ("namespaces and another user",
     "unshare --mount --propagation private bash x\nunshare --net runuser -u builder -- dpkg-buildpackage -b",
     "unshare bash unshare runuser dpkg-buildpackage"),
    ("a program quoted in several lines", "awk '\n{ print | \"sort\" }\nx; y\n' file", "awk"),
    ("here-documents: unquoted ones expand, quoted ones do not",
     "cat <<EOF\n| $(inner) | `other`\nnot | this\nEOF\ncat <<'RAW'\n$(nope)\nRAW\nlast", "cat inner other cat last"),
    ("a here-string", "read -r a b <<<\"$(producer)\"", "producer"),
    ("a line continued", "long \\\n  --option \\\n  value\nnext", "long next"),
    ("a subshell", "(cd dir && make)", "make"),
]

CMAKE_CASES = [
    ("a test's command", "add_test(NAME t\n  COMMAND bash ${DIR}/x.sh a)", "bash"),
    ("commands in variables", "execute_process(COMMAND ${PYTHON} -c x)\nadd_test(NAME n COMMAND $<TARGET_FILE:z>)", ""),
    ("every command of a custom command",
     "add_custom_command(OUTPUT x\n  COMMAND ${CMAKE_COMMAND} -E make_directory d\n  COMMAND gzip -9 x\n  COMMAND \"diff\" a b)",
     "gzip diff"),
    ("a program looked for", "find_program(V python3 PATHS /usr/bin NO_DEFAULT_PATH)\nfind_program(W NAMES a b HINTS c)",
     "python3 a b"),
    ("comments", "# add_test(NAME x COMMAND no)\nadd_test(NAME y COMMAND yes) # COMMAND nor", "yes"),
]


def main():
    failures = []
    for kind, cases, read in (("shell", SHELL_CASES, shell_calls),
                              ("CMake", CMAKE_CASES, cmake_commands)):
        for name, text, expected in cases:
            # Substitutions are read after the command they are in.
            got = " ".join(sorted(program for program, _ in read(text)))
            expected = " ".join(sorted(expected.split()))
            if got != expected:
                failures.append(f"{kind}, {name}: read '{got}', expected '{expected}'")
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if not failures:
        print("ok: calls read from shell and CMake")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
