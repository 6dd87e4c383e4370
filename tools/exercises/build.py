"""The question builders and the writer of exercise files and notes.

Exercise file: Windows-1252, CR LF, one value a line; numbers as " 5 " or
"-1 ", texts in double quotes with inner quotes as byte 165, trimmed.
A note: Windows-1252, CR LF, lines of at most 70 characters.
"""
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent / "data" / "Exercises"

# Where write() puts its files; make_exercises.py --check points it elsewhere.
out_root = ROOT

NOTE_WIDTH = 70
# The note window shows about this many characters a line at the largest
# text size; a longer line is broken at a blank before it, so that the
# window never wraps a line in the middle of its words.
NOTE_LINE = 54


class ExerciseError(Exception):
    pass


def number(n):
    return (" %d " % n) if n >= 0 else ("%d " % n)


def text(t):
    return '"' + t.replace('"', "\xa5").strip(" ") + '"'


def flag(b):
    return number(-1 if b else 0)


# ---- questions: each builder returns a dict; emit() writes it per kind ----

def gap(before, answer, after, wrong=(), instr="", join=False, pic=None):
    """Kind 1: a gap with wrong choices to choose from."""
    return dict(kind=1, before=before, answer=answer, after=after, wrong=list(wrong),
                instr=instr, join=join, pic=pic)


def typed(before, answer, after, alts="", hint="", instr="", join=False, pic=None):
    """Kind 2: a gap to type into; alternatives "*"-separated, hint in brackets."""
    return dict(kind=2, before=before, answer=answer, after=after, alts=alts, hint=hint,
                instr=instr, join=join, pic=pic)


def sub(before, highlight, after, answer, wrong=(), alts="", hint="", instr="", join=False,
        pic=None):
    """Kind 3 when wrong choices are given, else kind 4 (typed)."""
    return dict(kind=3 if wrong else 4, before=before, highlight=highlight, after=after,
                answer=answer, wrong=list(wrong), alts=alts, hint=hint, instr=instr, join=join,
                pic=pic)


def line(sentence, alts="", instr="", join=False, pic=None):
    """Kind 5: a line to put in order (type 5) or a sentence to build (type 6)."""
    return dict(kind=5, answer=sentence, alts=alts, instr=instr, join=join, pic=pic)


def change(given, model, alts="", start="", instr="", join=False, pic=None):
    """Kind 6: a sentence to amend (type 7) or rewrite from a given start (type 12)."""
    return dict(kind=6, given=given, model=model, alts=alts, hint=start, instr=instr, join=join,
                pic=pic)


def ask(question, answer, wrong, instr="", join=False, pic=None):
    """Kind 7: a question with the right answer and one to three wrong ones."""
    return dict(kind=7, before=question, after="", answer=answer, wrong=list(wrong),
                instr=instr, join=join, pic=pic)


def pick(before, word, after, instr="", join=False, pic=None):
    """Kind 8: the word(s) to click in a sentence."""
    return dict(kind=8, before=before, answer=word, after=after, instr=instr, join=join, pic=pic)


def pair(first, second, instr=""):
    """Kind 9: two halves to join."""
    return dict(kind=9, before=first, after=second, instr=instr, join=False)


KINDS_OF_TYPE = {0: {1, 2}, 1: {3, 4}, 2: {3, 4}, 3: {3, 4}, 4: {3, 4}, 5: {5}, 6: {5},
                 7: {6}, 8: {7}, 9: {8}, 10: {9}, 11: {9}, 12: {6}}


def emit(ex_type, q):
    v = []
    pic = q.get("pic")
    v.append(flag(pic is not None))
    if pic is not None:
        v.append(flag(pic == "stretch"))
    k = q["kind"]
    v.append(number(k))

    def choices():
        v.extend([text(q["before"]), text(q["after"]), number(len(q["wrong"]) + 1),
                  text(q["answer"])])
        v.extend(text(w) for w in q["wrong"])
        v.extend([text(q["instr"]), flag(q["join"])])

    def no_help():
        v.extend([text(q["before"]), text(q["after"]), text(q["answer"]), text(q["alts"]),
                  text(q["instr"]), flag(q["join"]), text(q["hint"])])

    if k in (1, 7):
        choices()
    elif k == 2:
        no_help()
    elif k == 3:
        v.append(text(q["highlight"]))
        choices()
    elif k == 4:
        v.append(text(q["highlight"]))
        no_help()
    elif k == 5:
        v.append(text(q["answer"]))
        if ex_type == 6:
            v.append(text(q["alts"]))
        v.extend([text(q["instr"]), flag(q["join"])])
    elif k == 6:
        v.extend([text(q["model"]), text(q["given"]), text(q["instr"]), text(q["alts"])])
        if ex_type == 12:
            v.append(text(q["hint"]))
        v.append(flag(q["join"]))
    elif k == 8:
        v.extend([text(q["before"]), text(q["answer"]), text(q["after"]), text(q["instr"]),
                  flag(q["join"])])
    elif k == 9:
        v.extend([text(q["before"]), text(q["after"]), text(q["instr"]), flag(q["join"])])
    return v


# ---- what every exercise must be ----

def joined(*parts):
    return " ".join(p.strip() for p in parts if p.strip())


def solved(ex_type, q):
    """The question as a learner reads it solved, for the checks below."""
    k = q["kind"]
    if k in (1, 2):
        return joined(q["before"], q["answer"], q["after"])
    if k in (3, 4):
        return joined(q["before"], q["answer"], q["after"])
    if k == 5:
        return q["answer"]
    if k == 6:
        return q["model"]
    if k == 7:
        return joined(q["before"], q["answer"])
    if k == 8:
        return joined(q["before"], q["answer"], q["after"])
    if k == 9:
        return (q["before"] + q["after"]) if ex_type == 10 else joined(q["before"], q["after"])
    return ""


def squash(t):
    return re.sub(r"\s+", " ", re.sub(r"\s+([.,?!;:])", r"\1", t)).strip().lower()


def texts_of(q):
    for key in ("before", "after", "answer", "highlight", "alts", "hint", "instr", "given",
                "model"):
        if key in q:
            yield q[key]
    yield from q.get("wrong", [])


def check(name, ex_type, questions):
    def fail(msg):
        raise ExerciseError("%s: %s" % (name, msg))

    limit = 15 if ex_type in (5, 10, 11) else 20
    if not 8 <= len(questions) <= limit:
        fail("%d questions; a topic holds 8 to %d" % (len(questions), limit))
    if questions[-1]["join"]:
        fail("the last question joins a next one")
    for n, q in enumerate(questions, 1):
        if q["kind"] not in KINDS_OF_TYPE[ex_type]:
            fail("question %d: kind %d does not play in type %d" % (n, q["kind"], ex_type))
        for t in texts_of(q):
            if "\n" in t or "\r" in t:
                fail("question %d: a line break in %r" % (n, t))
            try:
                t.encode("cp1252")
            except UnicodeEncodeError:
                fail("question %d: %r holds a character Windows-1252 lacks" % (n, t))
        if q["kind"] in (1, 3, 7):
            if not 1 <= len(q["wrong"]) <= 3:
                fail("question %d: 1 to 3 wrong choices" % n)
            right = {q["answer"].strip().lower()}
            right |= {a.strip().lower() for a in q.get("alts", "").split("*") if a.strip()}
            for w in q["wrong"]:
                if not w.strip():
                    fail("question %d: an empty wrong choice" % n)
                if w.strip().lower() in right:
                    fail("question %d: wrong choice %r is the answer" % (n, w))
            if len({w.strip().lower() for w in q["wrong"]}) != len(q["wrong"]):
                fail("question %d: a wrong choice twice" % n)
        if q["kind"] in (2, 4, 6, 8) and not (q.get("answer") or q.get("model", "")).strip():
            fail("question %d: no answer" % n)
        if q.get("pic") not in (None, "fit", "stretch"):
            fail("question %d: pic is 'fit' or 'stretch'" % n)


def fold(line):
    """The line in pieces that fit the note window at every text size; the
    pieces after the first keep the line's own indent."""
    indent = line[:len(line) - len(line.lstrip(" "))]
    pieces = []
    while len(line) > NOTE_LINE:
        cut = line.rfind(" ", len(indent) + 1, NOTE_LINE + 1)
        if cut < 0:
            break
        # No word or two left alone on the last line ("add" / "-s:").
        if len(line) - cut < 12:
            earlier = line.rfind(" ", len(indent) + 1, cut)
            if earlier > len(indent) + NOTE_LINE // 2:
                cut = earlier
        # A pair such as "do - does" stays on one line.
        while cut > len(indent) and (line[cut + 1:cut + 3] == "- " or line[cut - 2:cut] == " -"):
            cut = line.rfind(" ", len(indent) + 1, cut)
        if cut <= len(indent):
            break
        pieces.append(line[:cut].rstrip())
        line = indent + line[cut:].strip()
    return pieces + [line]


def reflow(lines):
    """The note as the window shows it: a sentence the writer broke over
    lines of up to 70 characters is joined again and broken to fit, and every
    other line (a heading, a list item, an indented example) is broken alone
    only where it is too long. A line runs on into the next when it is long
    enough to have been broken for width, does not end in a colon, and the
    next stands at the same indent."""
    out, i = [], 0
    while i < len(lines):
        text = lines[i]
        indent = len(text) - len(text.lstrip(" "))
        while (i + 1 < len(lines) and len(lines[i]) > 45 and not lines[i].endswith(":")
               and lines[i + 1].strip()
               and len(lines[i + 1]) - len(lines[i + 1].lstrip(" ")) == indent):
            i += 1
            text += " " + lines[i].strip()
        out.extend(fold(text))
        i += 1
    return out


def check_note(name, ex_type, questions, lines):
    def fail(msg):
        raise ExerciseError("%s note: %s" % (name, msg))

    for i, l in enumerate(lines, 1):
        if len(l) > NOTE_WIDTH:
            fail("line %d has %d characters (at most %d)" % (i, len(l), NOTE_WIDTH))
        if "\t" in l:
            fail("line %d holds a tab" % i)
        if re.search(r"\S {3,}\S", l):
            fail("line %d lines up columns with blanks, which a proportional font breaks" % i)
    body = squash(" ".join(lines))
    for n, q in enumerate(questions, 1):
        s = squash(solved(ex_type, q)).rstrip(".?!")
        if len(s) >= 8 and (" " in s or ex_type == 10) and s in body:
            fail("question %d is given away: %r" % (n, s))
    try:
        "\n".join(lines).encode("cp1252")
    except UnicodeEncodeError:
        fail("a character Windows-1252 lacks")


# Every topic written in this run, by name: its solved questions.
written = {}
# And the texts a learner reads as right English: answers, models, notes.
spelling = {}


# "Prefixes" reads these questions back with the prefix joined to the rest
# of the word, as the learner sees them solved.
JOINED_PREFIXES = {1, 3, 5, 6, 8, 9}


def right_texts(name, n, ex_type, q):
    if name == "Prefixes" and n in JOINED_PREFIXES:
        yield joined(q["before"], q["answer"] + q["after"])
    else:
        yield solved(ex_type, q)
    yield q.get("instr", "")
    if q["kind"] != 8:
        yield from q.get("alts", "").split("*")
    if q["kind"] == 6 and ex_type == 12:
        yield q["given"]
        yield q["hint"]


def repeat_instructions(ex_type, questions):
    """A page that gives no instruction of its own repeats the one before,
    as the editor's "Repeat instructions" does: the sentence-building screen
    shows a sentence a page, and each page shows only its own instruction.
    The line-order and halves screens have one page."""
    if ex_type in (5, 10, 11):
        return questions
    out, last, first = [], "", True
    for q in questions:
        q = dict(q)
        if first and not q.get("instr", "").strip():
            q["instr"] = last
        last = q.get("instr", "") if first and q.get("instr", "").strip() else last
        first = not q["join"]
        out.append(q)
    return out


def write(name, ex_type, questions, note=None):
    questions = repeat_instructions(ex_type, questions)
    check(name, ex_type, questions)
    lines = note.strip("\n").split("\n") if note else []
    lines = [l.rstrip() for l in lines]
    if note:
        check_note(name, ex_type, questions, lines)
        lines = reflow(lines)
    if name in written:
        raise ExerciseError("%s: written twice" % name)
    written[name] = [squash(solved(ex_type, q)) for q in questions]
    spelling[name] = [t for n, q in enumerate(questions, 1) for t in right_texts(name, n, ex_type, q)] + lines

    folder = out_root / name
    folder.mkdir(parents=True, exist_ok=True)
    values = [number(len(questions)), number(ex_type)]
    for q in questions:
        values.extend(emit(ex_type, q))
    (folder / (name + ".eal")).write_bytes("".join(x + "\r\n" for x in values).encode("cp1252"))
    if note:
        (folder / (name + ".txt")).write_bytes("".join(l + "\r\n" for l in lines).encode("cp1252"))


def check_shared_questions():
    """No two topics ask the same question."""
    seen = {}
    clashes = []
    for name, items in written.items():
        for s in items:
            if len(s) < 4:
                continue
            if s in seen and seen[s] != name:
                clashes.append("%r in %s and %s" % (s, seen[s], name))
            seen.setdefault(s, name)
    if clashes:
        raise ExerciseError("questions shared by two topics:\n  " + "\n  ".join(clashes))
