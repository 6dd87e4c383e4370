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
        change("christmas day is on the twenty-fifth of december.",
               "Christmas Day is on the twenty-fifth of December.", instr=i, join=True),
        change("the river thames flows through oxford.", "The River Thames flows through Oxford.",
               alts="The river Thames flows through Oxford."),
        change("my friend ahmed is from egypt.", "My friend Ahmed is from Egypt.", instr=i),
        change("on saturday lucy and i went shopping in manchester.",
               "On Saturday Lucy and I went shopping in Manchester.", instr=i),
    ], note="""
CAPITAL LETTERS

Use a capital (big) letter:

  - at the start of every sentence;
  - for the word I, wherever it stands in the sentence;
  - for the names of people and pets: Olivia, Dr Khan, Rex;
  - for towns, cities, countries and rivers:
    Cardiff, Italy, the River Severn;
  - for languages and nationalities: Spanish, Polish, Italian;
  - for days, months and special days:
    Thursday, April, New Year's Day, Easter.

For example:
    Yesterday Olivia and I took the train to Cardiff.
    Marco is Italian, but he speaks very good Spanish.

Do not use a capital letter for the seasons:
    My favourite season is autumn.

Titles such as Mr, Mrs, Ms and Dr begin with a capital letter.
In British English they have no full stop:
    Dr Evans, Ms Patel
""")


def parts_of_speech_1():
    n, v, a = "Click on the noun.", "Click on the verb.", "Click on the adjective."
    write("Parts of speech 1", 9, [
        pick("We love", "music", ".", n),
        pick("Fish", "swim", "in the sea.", v),
        pick("Max has a", "noisy", "parrot.", a),
        pick("They laughed at the", "clown", ".", n),
        pick("Anna", "speaks", "three languages.", v),
        pick("The sky looks", "grey", "today.", a),
        pick("I am reading a", "magazine", ".", n),
        pick("Dolphins", "are", "intelligent.", v),
        pick("Leo wore a", "purple", "hat.", a),
        pick("Please open the", "window", ".", n),
        pick("The baby", "cried", "all night.", v),
        pick("Mr Jones has an", "enormous", "dog.", a),
    ], note="""
PARTS OF SPEECH: NOUNS, VERBS AND ADJECTIVES

Every word in a sentence has a job. We call these jobs the
parts of speech.

A NOUN is the name of a person, an animal, a place, a thing or
an idea:
    teacher, horse, London, chair, birthday, love
    You can often put a, an or the before a noun: a chair.

A VERB tells us what somebody or something does or is:
    run, eat, write, sleep, think
    Am, is, are, was and were are verbs too.
    You can often put I, you, we or they before a verb: we run.

An ADJECTIVE describes a noun. It tells us what the noun is like:
    big, small, happy, cold, blue, beautiful
    You can often put very before an adjective: very cold.

Look at this sentence:
    The hungry boy ate a sandwich.
    hungry is an adjective, boy and sandwich are nouns,
    and ate is a verb.
""")


def parts_of_speech_2():
    i = "Choose the right part of speech."
    write("Parts of speech 2", 8, [
        ask('"The cat jumped onto the wall." What is "jumped"?', "a verb",
            ["a noun", "an adjective"], i, join=True),
        ask('"Tortoises walk slowly." What is "slowly"?', "an adverb",
            ["an adjective", "a verb"]),
        ask('"My brother lives in Leeds." What is "in"?', "a preposition",
            ["an adverb", "a pronoun"], i, join=True),
        ask('"They are late again." What is "They"?', "a pronoun", ["a noun", "a verb"]),
        ask('"We had a great holiday." What is "holiday"?', "a noun",
            ["a verb", "an adjective"], i, join=True),
        ask('"Grandad has a lovely garden." What is "lovely"?', "an adjective",
            ["an adverb", "a verb"]),
        ask('"Please put the cups on the table." What is "on"?', "a preposition",
            ["a verb", "an adverb"], i, join=True),
        ask('"Can you help me?" What is "me"?', "a pronoun", ["a noun", "a verb"]),
        ask('"I usually walk to school." What is "walk"?', "a verb",
            ["a noun", "an adverb"], i, join=True),
        ask('"Please speak quietly." What is "quietly"?', "an adverb",
            ["an adjective", "a verb"]),
        ask('"The water in the lake is cold." What is "water"?', "a noun",
            ["a verb", "an adjective"], i, join=True),
        ask('"Our dog loves long walks." What is "long"?', "an adjective",
            ["an adverb", "a noun"]),
        ask('"Sam hid behind the door." What is "behind"?', "a preposition",
            ["a verb", "a pronoun"], i),
    ], note="""
PARTS OF SPEECH

noun: a person, an animal, a place, a thing or an idea
    doctor, rabbit, Scotland, spoon, happiness
verb: what somebody or something does or is
    climb, drink, think, be
adjective: describes a noun
    tall, green, friendly
adverb: tells us how, when or where something happens;
    many adverbs are made from adjectives: loud - loudly
    carefully, soon, here
pronoun: takes the place of a noun
    I, you, he, she, it, we, they, him, us, them
preposition: a small word before a noun or a pronoun;
    it often tells us where or when
    under, at, with, between, after

Look at this sentence:
    She carefully put the old vase under the bed.
    She is a pronoun, carefully is an adverb, put is a verb,
    old is an adjective, vase and bed are nouns,
    and under is a preposition.

Be careful:
    - Friendly and lonely look like adverbs, but they are
      adjectives: a friendly dog, a lonely man.
    - One word can be two parts of speech:
      We went for a swim. (noun) We swim on Fridays. (verb)
""")


def build():
    capital_letters()
    parts_of_speech_1()
    parts_of_speech_2()
