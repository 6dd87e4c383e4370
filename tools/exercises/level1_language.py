"""Language Level 1, Use of language."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


def capital_letters():
    i = "Correct the capital letters in the sentence."
    write("Capital letters", 7, [
        change("my brother lives in london.", "My brother lives in London.", instr=i, join=True),
        change("we are going to paris on monday.", "We are going to Paris on Monday."),
        change("i was born in july.", "I was born in July.", instr=i, join=True),
        change("sarah speaks french and german.", "Sarah speaks French and German."),
        change("mr and mrs jones live in a small village in wales.",
               "Mr and Mrs Jones live in a small village in Wales.", instr=i),
        change("christmas day is on the 25th of december.",
               "Christmas Day is on the 25th of December.", instr=i, join=True),
        change("the river thames flows through oxford.", "The River Thames flows through Oxford."),
        change("my friend ahmed is from egypt.", "My friend Ahmed is from Egypt.", instr=i),
        change("on saturday lucy and i went shopping in manchester.",
               "On Saturday Lucy and I went shopping in Manchester.", instr=i),
    ], note="""
CAPITAL LETTERS

Use a capital letter:

  - at the start of a sentence:           My brother lives in London.
  - for the word I:                       Lucy and I went shopping.
  - for names of people and pets:         Sarah, Ahmed, Mrs Jones
  - for towns, countries and rivers:      Paris, Egypt, Wales, the River Thames
  - for languages and nationalities:      French, German, English
  - for days, months and festivals:       Monday, July, Christmas Day

Do NOT use a capital letter for the seasons:

    We go skiing in winter.

Titles such as Mr, Mrs and Dr begin with a capital letter. In British
English they have no full stop.

    Mr and Mrs Jones live in a small village in Wales.
""")


def build():
    capital_letters()
