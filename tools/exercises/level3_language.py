"""Language Level 3, Use of language."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


def synonyms():
    c = "Choose a word that means the same as the word in bold."
    t = "Write a word that means the same as the word in bold."
    write("Synonyms 1", 1, [
        sub("We live in a", "big", "house.", "large", ["little", "cheap"], instr=c, join=True),
        sub("The film was very", "funny", ".", "amusing", ["boring", "sad", "frightening"]),
        sub("Please", "shut", "the door.", "close", ["open"], instr=c),
        sub("I am very", "glad", "to see you.", "happy", alts="pleased*delighted", instr=t),
        sub("She", "began", "to laugh.", "started", ["stopped", "forgot"], instr=c, join=True),
        sub("This question is", "difficult", ".", "hard", ["easy", "simple", "short"]),
        sub("The old man was very", "ill", ".", "sick", alts="unwell", instr=t),
        sub("He is a", "quick", "runner.", "fast", ["slow"], instr=c),
        sub("Can you", "mend", "my bike?", "repair", alts="fix", instr=t),
        sub("It is", "almost", "ten o'clock.", "nearly", ["already", "exactly"], instr=c),
    ])


def antonyms():
    c = "Choose the opposite of the underlined word."
    t = "Write the opposite of the underlined word."
    write("Antonyms 1", 2, [
        sub("The water is", "hot", ".", "cold", instr=t, join=True),
        sub("This box is very", "heavy", ".", "light"),
        sub("The shop", "opens", "at six.", "closes", ["begins", "stays"], instr=c),
        sub("Our car is very", "old", ".", "new", instr=t),
        sub("I always", "remember", "people's names.", "forget", ["know", "say", "learn"], instr=c),
        sub("The train was", "early", ".", "late", instr=t, join=True),
        sub("She", "won", "the match.", "lost", ["played"]),
        sub("The street is very", "noisy", "at night.", "quiet", alts="silent", instr=t),
        sub("He", "always", "drinks coffee.", "never", ["often", "sometimes"], instr=c),
        sub("This bag is", "cheap", ".", "expensive", alts="dear", instr=t),
    ])


def proverbs():
    i = "Join the two halves of each proverb."
    write("Proverbs", 11, [
        pair("Too many cooks", "spoil the broth.", i),
        pair("Look before", "you leap."),
        pair("Every cloud", "has a silver lining."),
        pair("The early bird", "catches the worm."),
        pair("Don't count your chickens", "before they hatch."),
        pair("Actions speak", "louder than words."),
        pair("Practice makes", "perfect."),
        pair("Better late", "than never."),
        pair("When in Rome,", "do as the Romans do."),
        pair("Where there's a will,", "there's a way."),
    ], note="""
PROVERBS

A proverb is a short, well-known saying that gives advice
or says something that many people believe is true.

Too many cooks spoil the broth.
    When too many people work on one job, they do it badly.
Look before you leap.
    Think carefully before you do something.
Every cloud has a silver lining.
    Something good can come out of something bad.
The early bird catches the worm.
    People who start early have the best chance of success.
Don't count your chickens before they hatch.
    Don't be sure of something good until it really happens.
Actions speak louder than words.
    What you do shows more than what you say.
Practice makes perfect.
    If you do something often, you get better at it.
Better late than never.
    It is better to do something late than not to do it at all.
When in Rome, do as the Romans do.
    In another place, follow the customs of the people there.
Where there's a will, there's a way.
    If you really want to do something, you will find a way.
""")


def build():
    synonyms()
    antonyms()
    proverbs()
