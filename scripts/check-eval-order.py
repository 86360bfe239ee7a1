#!/usr/bin/python3
"""Lists full expressions whose result depends on the order in which the compiler evaluates them.

C++ leaves the order of a call's arguments (and of the operands of +, -, ==, ...) unspecified, and
GCC and clang choose differently. Two operands that both draw random numbers, or both read or write
an archive, give different questions or bytes under the two compilers. This script parses every
source of the project with libclang (Debian's python3-clang-14), builds a call graph, marks every
function that draws random numbers or moves archive bytes (directly, through calls, or through an
override of a virtual function it calls), and reports each call or operator whose unsequenced
operands both reach such a function, or both call non-const members of one object.

Usage: scripts/check-eval-order.py BUILD_DIR [-j N]
BUILD_DIR holds compile_commands.json (any of the project's builds). Exits 1 when it reports
anything. Slow (a minute or two on 8 cores), so it is run by hand, not by test.sh.
"""
import json
import multiprocessing
import os
import sys

sys.setrecursionlimit(20000)

import clang.cindex as ci

LIBCLANG = "/usr/lib/llvm-14/lib/libclang.so.1"
ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
K = ci.CursorKind

# Overloaded operators keep the sequencing of the built-in operator (C++17): these sequence their
# operands, so a side effect on each side is ordered.
SEQUENCED_OPERATORS = {
    "operator<<", "operator>>", "operator=", "operator+=", "operator-=", "operator*=",
    "operator/=", "operator%=", "operator&=", "operator|=", "operator^=", "operator<<=",
    "operator>>=", "operator&&", "operator||", "operator,", "operator[]", "operator->*",
}
# Calls that cannot draw in the caller's use though the callee can: differentiation draws only for
# its wrong-answer rules, and the simplifier differentiates with the correct rule.
CUT_EDGES = {
    ("differentiateLeibnizFunction", "MExpression::differentiate"),
}

UNSEQUENCED_BUILTINS = {"+", "-", "*", "/", "%", "==", "!=", "<", ">", "<=", ">=", "&", "|", "^"}

FUNCTION_KINDS = {K.FUNCTION_DECL, K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR,
                  K.FUNCTION_TEMPLATE, K.CONVERSION_FUNCTION}


def in_project(path):
    if not path:
        return False
    path = os.path.realpath(path)
    return path.startswith(ROOT + os.sep) and os.sep + "build" not in path[len(ROOT):]


def overridden(cursor):
    """USRs of the virtual functions this method overrides."""
    result = []
    overridden_ptr = ci.POINTER(ci.Cursor)()
    count = ci.c_uint()
    ci.conf.lib.clang_getOverriddenCursors(cursor, ci.byref(overridden_ptr), ci.byref(count))
    for i in range(count.value):
        result.append(overridden_ptr[i].get_usr())
    if count.value:
        ci.conf.lib.clang_disposeOverriddenCursors(overridden_ptr)
    return result


def qualified(cursor):
    parts = []
    c = cursor
    while c is not None and c.kind != K.TRANSLATION_UNIT:
        if c.spelling:
            parts.append(c.spelling)
        c = c.semantic_parent
    return "::".join(reversed(parts))


STREAMS = ("CArchive", "QDataStream", "MSerializeHelper", "QIODevice")


def seed_of(ref, name):
    """'R' for a random draw, 'A' for a call that moves archive or stream bytes, None otherwise."""
    if name in ("runtimeRand", "runtimeSrand") or "mersenne_twister_engine" in name \
            or "_distribution" in name or name.endswith("std::shuffle"):
        return "R"
    if ref.kind == K.CXX_METHOD and not ref.is_const_method() \
            and name.split("::")[0] in STREAMS:
        return "A"
    if ref.kind in (K.FUNCTION_DECL, K.FUNCTION_TEMPLATE) and ref.spelling in ("operator<<", "operator>>"):
        params = [a.type.spelling for a in ref.get_arguments()]
        if params and any(s in params[0] for s in STREAMS):
            return "A"
    return None


def callees_in(node, out):
    """Callee USRs (and names) of every call inside node, lambdas excluded."""
    for child in node.walk_preorder():
        if child.kind == K.LAMBDA_EXPR and child != node:
            continue
        if child.kind == K.CALL_EXPR:
            ref = child.referenced
            if ref is not None:
                out.add(ref.get_usr())


def object_of_call(call):
    """The variable a member call is made on, when it is a plain name (obj.f() or obj->f())."""
    children = list(call.get_children())
    if not children:
        return None
    first = children[0]
    if first.kind == K.MEMBER_REF_EXPR:
        inner = list(first.get_children())
        if inner and inner[0].kind in (K.DECL_REF_EXPR, K.MEMBER_REF_EXPR) \
                and inner[0].referenced is not None:
            return inner[0].referenced.get_usr() + "|" + inner[0].spelling
        if inner and inner[0].kind == K.UNEXPOSED_EXPR:
            deeper = list(inner[0].get_children())
            if deeper and deeper[0].kind == K.DECL_REF_EXPR and deeper[0].referenced is not None:
                return deeper[0].referenced.get_usr() + "|" + deeper[0].spelling
    return None


# Non-const members that only hand out access (a container's iterators, an element): calling two
# of them in one expression changes nothing.
ACCESSORS = {"begin", "end", "rbegin", "rend", "find", "at", "operator[]", "data", "front",
             "back", "lower_bound", "upper_bound", "cell", "placement", "painter", "operator*",
             "operator->"}


def mutated_objects(node):
    """Objects on which node calls a non-const member function."""
    out = set()
    for child in node.walk_preorder():
        if child.kind == K.CALL_EXPR:
            ref = child.referenced
            if ref is not None and ref.kind == K.CXX_METHOD and not ref.is_const_method() \
                    and not ref.is_static_method() and ref.spelling not in ACCESSORS:
                obj = object_of_call(child)
                if obj:
                    out.add(obj)
    return out


def stream_variables(node):
    """Archives and streams that node names (a write or read on one of them has an order)."""
    out = set()
    for child in node.walk_preorder():
        if child.kind == K.DECL_REF_EXPR and child.referenced is not None \
                and child.referenced.kind in (K.VAR_DECL, K.PARM_DECL, K.FIELD_DECL):
            if any(s in child.type.spelling for s in STREAMS):
                out.add(child.referenced.get_usr() + "|" + child.spelling)
    return out


def operator_token(cursor, first):
    end = first.extent.end
    for tok in cursor.get_tokens():
        loc = tok.extent.start
        if (loc.line, loc.column) >= (end.line, end.column):
            return tok.spelling
    return None


def opening_token(call, first_arg):
    start = first_arg.extent.start
    previous = None
    for tok in call.get_tokens():
        loc = tok.extent.start
        if (loc.line, loc.column) >= (start.line, start.column):
            return previous
        previous = tok.spelling
    return previous


def analyse(entry):
    ci.Config.loaded or ci.Config.set_library_file(LIBCLANG)
    source = entry["file"]
    args = entry.get("arguments") or entry["command"].split()
    cleaned = []
    skip = False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a == source or a.startswith("-fsanitize") or a.startswith("-fno-sanitize") \
                or a in ("-MD", "-MMD"):
            continue
        cleaned.append(a)
    os.chdir(entry["directory"])
    index = ci.Index.create()
    try:
        tu = index.parse(source, args=cleaned + ["-Wno-everything"])
    except ci.TranslationUnitLoadError:
        return {"error": source}
    seeds = {}        # usr -> 'R' or 'A' for the functions that draw or move archive bytes
    edges = {}        # caller usr -> set of callee usrs
    names = {}        # usr -> qualified name
    overrides = {}    # overrider usr -> overridden usrs
    sites = []

    def visit_function(fn):
        usr = fn.get_usr()
        names[usr] = qualified(fn)
        if fn.kind in (K.CXX_METHOD, K.DESTRUCTOR):
            ov = overridden(fn)
            if ov:
                overrides[usr] = ov
        targets = edges.setdefault(usr, set())
        callees_in(fn, targets)

    def record_site(node, operands, what):
        loc = node.location
        if not in_project(loc.file.name if loc.file else None):
            return
        ops = []
        for op in operands:
            callees = set()
            callees_in(op, callees)
            ops.append({"callees": sorted(callees), "objects": sorted(mutated_objects(op)),
                        "streams": sorted(stream_variables(op)),
                        "text": " ".join(t.spelling for t in op.get_tokens())[:80]})
        if sum(1 for o in ops if o["callees"]) < 2:
            return
        sites.append({"file": os.path.relpath(os.path.realpath(loc.file.name), ROOT),
                      "line": loc.line, "col": loc.column, "what": what, "operands": ops})

    def visit(node):
        if node.kind in FUNCTION_KINDS and node.is_definition():
            visit_function(node)
        elif node.kind in FUNCTION_KINDS:
            names.setdefault(node.get_usr(), qualified(node))
            if node.kind in (K.CXX_METHOD, K.DESTRUCTOR):
                ov = overridden(node)
                if ov:
                    overrides[node.get_usr()] = ov
        if node.kind == K.CALL_EXPR:
            ref = node.referenced
            callee_args = list(node.get_arguments())
            if ref is not None:
                usr = ref.get_usr()
                if usr not in names:
                    names[usr] = qualified(ref)
                kind = seed_of(ref, names[usr])
                if kind:
                    seeds[usr] = kind
                # A lambda called by name: its body is the callee's.
                if ref.spelling == "operator()" and usr not in edges:
                    body = ref.get_definition()
                    if body is not None:
                        targets = edges.setdefault(usr, set())
                        callees_in(body, targets)
            name = ref.spelling if ref is not None else ""
            if len(callee_args) >= 2 and name not in SEQUENCED_OPERATORS and not (
                    ref is not None and ref.kind == K.CONSTRUCTOR
                    and opening_token(node, callee_args[0]) == "{"):
                record_site(node, callee_args, name or "call")
        elif node.kind == K.BINARY_OPERATOR:
            children = list(node.get_children())
            if len(children) == 2:
                op = operator_token(node, children[0])
                if op in UNSEQUENCED_BUILTINS:
                    record_site(node, children, op)
        for child in node.get_children():
            visit(child)

    for top in tu.cursor.get_children():
        loc = top.location
        if loc.file is not None and in_project(loc.file.name):
            visit(top)
    # Called but not defined here (library functions): their names still matter for the seeds.
    return {"edges": {k: sorted(v) for k, v in edges.items()}, "names": names, "seeds": seeds,
            "overrides": overrides, "sites": sites}


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    jobs = os.cpu_count() or 2
    if "-j" in sys.argv:
        jobs = int(sys.argv[sys.argv.index("-j") + 1])
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = [e for e in json.load(f) if in_project(e["file"])]
    ci.Config.set_library_file(LIBCLANG)
    cache = os.environ.get("EVAL_ORDER_CACHE")
    if cache and os.path.exists(cache):
        import pickle
        with open(cache, "rb") as f:
            results = pickle.load(f)
    else:
        with multiprocessing.Pool(jobs) as pool:
            results = pool.map(analyse, entries, chunksize=4)
        if cache:
            import pickle
            with open(cache, "wb") as f:
                pickle.dump(results, f)
    edges, names, overrides, sites = {}, {}, {}, []
    for r in results:
        if "error" in r:
            print("could not parse", r["error"], file=sys.stderr)
            continue
        for k, v in r["edges"].items():
            edges.setdefault(k, set()).update(v)
        names.update(r["names"])
        overrides.update(r["overrides"])
        sites.extend(r["sites"])
    for caller, callees in edges.items():
        caller_name = names.get(caller, "")
        for cut_caller, cut_callee in CUT_EDGES:
            if caller_name.endswith(cut_caller):
                callees.difference_update({c for c in callees if names.get(c) == cut_callee})
    # A call of a virtual function may run any override of it.
    for overrider, bases in overrides.items():
        for base in bases:
            edges.setdefault(base, set()).add(overrider)
    # Effects flow from callee to caller until nothing changes.
    effect = {}
    for r in results:
        for usr, kind in r.get("seeds", {}).items():
            effect.setdefault(usr, set()).add(kind)
    callers = {}
    for caller, callees in edges.items():
        for callee in callees:
            callers.setdefault(callee, set()).add(caller)
    work = list(effect)
    while work:
        usr = work.pop()
        for caller in callers.get(usr, ()):
            before = effect.get(caller, set())
            after = before | effect[usr]
            if after != before:
                effect[caller] = after
                work.append(caller)
    why = os.environ.get("EVAL_ORDER_WHY")
    if why:
        # The shortest path from each function whose name contains the text to a seed.
        seed_usrs = {u for r in results for u in r.get("seeds", {})}
        for usr, name in names.items():
            if why not in name or usr not in effect:
                continue
            previous, queue, found = {usr: None}, [usr], None
            while queue and found is None:
                nxt = []
                for current in queue:
                    if current in seed_usrs:
                        found = current
                        break
                    for c in edges.get(current, ()):
                        if c in effect and c not in previous:
                            previous[c] = current
                            nxt.append(c)
                queue = nxt
            path = []
            while found is not None:
                path.append(names.get(found, found))
                found = previous[found]
            print(" -> ".join(reversed(path)))
        return 0
    seen = set()
    reported = 0
    for s in sorted(sites, key=lambda s: (s["file"], s["line"], s["col"])):
        key = (s["file"], s["line"], s["col"])
        if key in seen:
            continue
        seen.add(key)
        kinds = []
        for op in s["operands"]:
            k = set()
            for c in op["callees"]:
                k |= effect.get(c, set())
            kinds.append(k)
        reasons = []
        if sum(1 for k in kinds if "R" in k) >= 2:
            reasons.append("random draws")
        streams = {}
        for i, op in enumerate(s["operands"]):
            if "A" in kinds[i]:
                for v in op.get("streams", ()):
                    streams.setdefault(v, set()).add(i)
        shared_streams = [v.split("|")[1] for v, ops in streams.items() if len(ops) >= 2]
        if shared_streams:
            reasons.append("reads or writes on " + ", ".join(sorted(shared_streams)))
        objects = {}
        for i, op in enumerate(s["operands"]):
            for obj in op["objects"]:
                objects.setdefault(obj, set()).add(i)
        shared = [o.split("|")[1] for o, ops in objects.items() if len(ops) >= 2]
        if shared:
            reasons.append("non-const calls on " + ", ".join(sorted(shared)))
        if reasons:
            reported += 1
            texts = " | ".join(op["text"] for op in s["operands"])
            print(f"{s['file']}:{s['line']}:{s['col']}: {s['what']}: {'; '.join(reasons)}: {texts}")
    print(f"{reported} unsequenced side effects", file=sys.stderr)
    return 1 if reported else 0


if __name__ == "__main__":
    sys.exit(main())
