#!/usr/bin/env python3
"""The media module holds the backend's SDL half and nothing else of the game's.

    tools/check-media-module.py MODULE PROGRAM

The program carries the engine and the backend core and exports them; the module must take
them from there, so the process holds one copy of each and of its state. Fails, naming the
symbols, when the module
  - defines, not weakly, anything outside namespace backend (but its entry point), or
    anything the program defines too;
  - defines weakly something the program has that would not bind to the program's copy: not
    exported by the program, not of default visibility, or bound when the module was linked
    (-Bsymbolic) rather than by the dynamic loader;
  - holds its own static state of the engine, platform or game;
  - needs an engine or backend symbol the program does not export."""
import collections
import pathlib
import re
import subprocess
import sys

ENTRY = "brasova_media"
# Defined by the linker in every shared object.
LINKER_SYMBOLS = {"_init", "_fini", "__bss_start", "_edata", "_end"}
OWN_NAMESPACE = "backend::"
FOREIGN_NAMESPACES = ("engine::", "platform::", "game::", "app::")
# Demangled names of a class's or a function's companions start with these.
COMPANION_PREFIXES = ("vtable for ", "VTT for ", "typeinfo for ", "typeinfo name for ",
                      "guard variable for ", "construction vtable for ")
LISTED = 12  # offenders printed per finding

Symbol = collections.namedtuple("Symbol", "name value kind bind visibility defined")


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def unversioned(name):
    return name.split("@", 1)[0]


def dynamic_symbols(elf):
    symbols = []
    for line in run("readelf", "-W", "--dyn-syms", elf).splitlines():
        fields = line.split()
        if len(fields) < 8 or not fields[0].rstrip(":").isdigit():
            continue
        _, value, _, kind, bind, visibility, section, name = fields[:8]
        symbols.append(Symbol(unversioned(name), int(value, 16), kind, bind, visibility,
                              section != "UND"))
    return symbols


def global_definitions(elf, exported_only):
    # nm prints "value type name"; a stripped program has no full table and prints nothing.
    command = ["nm", "--defined-only", "-g"] + (["-D"] if exported_only else []) + [elf]
    out = subprocess.run(command, capture_output=True, text=True, check=False).stdout
    return {fields[2] for fields in (line.split() for line in out.splitlines())
            if len(fields) == 3}


def local_data(elf):
    out = subprocess.run(["nm", "--defined-only", "-C", elf], capture_output=True, text=True,
                         check=False).stdout
    return [line.split(maxsplit=2)[2] for line in out.splitlines()
            if len(line.split(maxsplit=2)) == 3 and line.split()[1] in "bdgs"]


def bound_in_place(elf):
    # Symbols the code calls, jumps to or takes the address of directly: the linker bound those
    # references itself (-Bsymbolic and the like); the loader's go through the PLT or the GOT.
    # A function naming its own start (a sanitizer's frame record) binds nothing.
    label = re.compile(r"^([0-9a-f]+) <.*>:$")
    direct = re.compile(r"(?:\b(?:call|jmp)\s+|#\s+)([0-9a-f]+) <([^>+@]+)>$")
    names, current = set(), ""
    for line in run("objdump", "-d", "--no-show-raw-insn", elf).splitlines():
        if start := label.match(line):
            current = start.group(1)
        elif (target := direct.search(line)) and target.group(1).lstrip("0") != current.lstrip("0"):
            names.add(target.group(2))
    return names


def demangled(names):
    names = list(names)
    if not names:
        return {}
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True,
                         check=True).stdout.splitlines()
    return dict(zip(names, out))


def owner(readable):
    for prefix in COMPANION_PREFIXES:
        if readable.startswith(prefix):
            return readable[len(prefix):]
    return readable


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    module, program = sys.argv[1:]
    for path in (module, program):
        if not pathlib.Path(path).is_file():
            sys.exit(f"check-media-module: no such file {path}")

    symbols = dynamic_symbols(module)
    defined = [s for s in symbols if s.defined and s.name and s.name not in LINKER_SYMBOLS]
    names = demangled(s.name for s in symbols if s.name)
    in_program = global_definitions(program, exported_only=False)
    if not in_program:
        sys.exit(f"check-media-module: {program} has no symbol table (stripped?)")
    exported = global_definitions(program, exported_only=True)
    direct = bound_in_place(module)

    findings = collections.defaultdict(list)
    for s in defined:
        readable = names[s.name]
        if s.bind == "GLOBAL":
            if s.name == ENTRY:
                continue
            if not owner(readable).startswith(OWN_NAMESPACE):
                findings["defined outside the backend media's own code"].append(readable)
            elif s.name in in_program:
                findings["defined in the program as well"].append(readable)
        elif s.name in in_program:
            # A weak or unique definition is fine when the loader hands out the program's.
            if s.name not in exported:
                findings["weak here, not exported by the program"].append(readable)
            elif s.visibility != "DEFAULT":
                findings[f"weak here with {s.visibility} visibility"].append(readable)
            elif s.name in direct:
                findings["weak here, bound at link time (-Bsymbolic?)"].append(readable)
    for readable in local_data(module):
        if owner(readable).startswith(FOREIGN_NAMESPACES):
            findings["static state of its own"].append(readable)
    for s in symbols:
        readable = names.get(s.name, "")
        if (not s.defined and s.name and owner(readable).startswith(FOREIGN_NAMESPACES +
                                                                    (OWN_NAMESPACE,))
                and s.name not in exported):
            findings["needed, not exported by the program"].append(readable)
    if "SYMBOLIC" in run("readelf", "-W", "-d", module):
        findings["linked -Bsymbolic"].append(module)

    if not findings:
        print(f"{module}: {len(defined)} definitions, all the backend media's own or the "
              f"program's to bind")
        return
    for finding, offenders in findings.items():
        print(f"{module}: {len(offenders)} {finding}:", file=sys.stderr)
        for readable in sorted(set(offenders))[:LISTED]:
            print(f"    {readable}", file=sys.stderr)
    sys.exit(1)


if __name__ == "__main__":
    main()
