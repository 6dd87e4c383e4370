"""Language Level 1, Verbs."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


def present_simple():
    c = "Choose the right form of the verb."
    t = "Write the verb in brackets in the present simple."
    write("Present simple 1", 0, [
        gap("My sister", "works", "in a hospital.", ["work"], c, join=True),
        gap("They", "live", "near the station.", ["lives", "living"]),
        gap("He", "watches", "television every evening.", ["watchs", "watch", "watching"], c),
        typed("The shop", "opens", "at nine o'clock.", hint="open", instr=t, join=True),
        typed("We", "go", "swimming on Saturdays.", hint="go"),
        gap("Water", "boils", "at 100 degrees Celsius.", ["boil", "is boil"], c),
        typed("My dad", "washes", "the car every Sunday.", hint="wash", instr=t),
        gap("Sally", "has", "two brothers and a sister.", ["have", "haves", "having"], c),
        typed("The baby", "cries", "when she is hungry.", hint="cry", instr=t, join=True),
        typed("Cats", "don't like", "water.", alts="do not like", hint="not like"),
    ], note="""
PRESENT SIMPLE

We use the present simple for things that are always true
and for things that happen again and again.

    Water boils at 100 degrees Celsius.
    We go swimming on Saturdays.

The verb is the same as the base form, but after he, she and it
(or one person or thing) we add -s:

    I work / you work / we work / they work
    he works / she works / it works

Spelling:
    verbs ending in -ch, -sh, -s, -x, -o add -es:   watch - watches, wash - washes, go - goes
    consonant + y changes to -ies:                   cry - cries, study - studies
    vowel + y just adds -s:                          play - plays
    have is irregular:                               she has

Negative: don't (do not) or doesn't (does not) + the base form.

    Cats don't like water.    He doesn't eat meat.
""")


def past_negative():
    i = "Write the sentence in the negative."
    write("Simple past negative 1", 12, [
        change("I went to school yesterday.", "I didn't go to school yesterday.",
               "I did not go to school yesterday.", "I", i, join=True),
        change("She liked the film.", "She didn't like the film.", "She did not like the film.", "She"),
        change("We played tennis on Sunday.", "We didn't play tennis on Sunday.",
               "We did not play tennis on Sunday.", "We", i),
        change("He bought a new car.", "He didn't buy a new car.", "He did not buy a new car.", "He", i),
        change("They saw the accident.", "They didn't see the accident.",
               "They did not see the accident.", "They", i, join=True),
        change("My mother cooked dinner last night.", "My mother didn't cook dinner last night.",
               "My mother did not cook dinner last night.", "My mother"),
        change("The children ate all the cake.", "The children didn't eat all the cake.",
               "The children did not eat all the cake.", "The children", i),
        change("I was tired after the journey.", "I wasn't tired after the journey.",
               "I was not tired after the journey.", "I", i, join=True),
        change("You told me the truth.", "You didn't tell me the truth.",
               "You did not tell me the truth.", "You"),
        change("Sam wrote a letter to his aunt.", "Sam didn't write a letter to his aunt.",
               "Sam did not write a letter to his aunt.", "Sam", i),
    ], note="""
SIMPLE PAST: THE NEGATIVE

To make a verb in the simple past negative, use
didn't (did not) + the base form of the verb.

    I went to school.       ->  I didn't go to school.
    She liked the film.     ->  She didn't like the film.
    He bought a new car.    ->  He didn't buy a new car.

The past is shown by did, so the main verb goes back to its base form:

    They didn't see the accident.     (NOT: They didn't saw)

This is the same for every person: I, you, he, she, it, we, they.

The verb BE is different. It does not use did:

    I was tired.        ->  I wasn't (was not) tired.
    They were at home.  ->  They weren't (were not) at home.

In speaking and in letters to friends we usually use the short forms
didn't, wasn't and weren't.
""")


def build():
    present_simple()
    past_negative()
