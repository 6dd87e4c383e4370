#!/usr/bin/env python3
"""Writes the bundled exercise files (.eal) and their notes (.txt) under
data/Exercises/<name>/. Run from anywhere; the files are the product, this
script is only their source.

Exercise file: Windows-1252, CR LF, one value a line; numbers as " 5 " or
"-1 ", texts in double quotes with inner quotes as byte 165, trimmed.
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent / "data" / "Exercises"


def number(n):
    return (" %d " % n) if n >= 0 else ("%d " % n)


def text(t):
    return '"' + t.replace('"', "\xa5").strip(" ") + '"'


def flag(b):
    return number(-1 if b else 0)


# ---- questions: each builder returns a dict; emit() writes it per kind ----

def gap(before, answer, after, wrong=(), instr="", join=False, pic=None):
    """Kind 1 (with wrong choices) or kind 2 (typed; alternatives, hint)."""
    return dict(kind=1, before=before, answer=answer, after=after, wrong=list(wrong),
                instr=instr, join=join, pic=pic)


def typed(before, answer, after, alts="", hint="", instr="", join=False):
    return dict(kind=2, before=before, answer=answer, after=after, alts=alts, hint=hint,
                instr=instr, join=join)


def sub(before, highlight, after, answer, wrong=(), alts="", hint="", instr="", join=False):
    """Kind 3 when wrong choices are given, else kind 4."""
    q = dict(kind=3 if wrong else 4, before=before, highlight=highlight, after=after,
             answer=answer, wrong=list(wrong), alts=alts, hint=hint, instr=instr, join=join)
    return q


def line(sentence, alts="", instr=""):
    return dict(kind=5, answer=sentence, alts=alts, instr=instr, join=False)


def change(given, model, alts="", start="", instr="", join=False):
    return dict(kind=6, given=given, model=model, alts=alts, hint=start, instr=instr, join=join)


def ask(question, answer, wrong, instr="", join=False, pic=None):
    return dict(kind=7, before=question, after="", answer=answer, wrong=list(wrong),
                instr=instr, join=join, pic=pic)


def pick(before, word, after, instr=""):
    return dict(kind=8, before=before, answer=word, after=after, instr=instr, join=False)


def pair(first, second, instr=""):
    return dict(kind=9, before=first, after=second, instr=instr, join=False)


def emit(ex_type, q):
    v = []
    pic = q.get("pic")
    v.append(flag(pic is not None))
    if pic is not None:
        v.append(flag(pic == "stretch"))
    k = q["kind"]
    v.append(number(k))

    def choices():
        assert 1 <= len(q["wrong"]) <= 3, q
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


def write(name, ex_type, questions, note=None):
    assert 1 <= len(questions) <= (15 if ex_type in (5, 10, 11) else 20)
    assert not questions[-1]["join"], name
    folder = ROOT / name
    folder.mkdir(parents=True, exist_ok=True)
    values = [number(len(questions)), number(ex_type)]
    for q in questions:
        values.extend(emit(ex_type, q))
    (folder / (name + ".eal")).write_bytes(
        "".join(x + "\r\n" for x in values).encode("cp1252"))
    if note:
        lines = note.strip("\n").split("\n")
        (folder / (name + ".txt")).write_bytes(
            "".join(l.rstrip() + "\r\n" for l in lines).encode("cp1252"))


# ---- the exercises ----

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


def much_or_many():
    c = "Choose much or many."
    write("Much or many", 0, [
        gap("How", "much", "money have you got?", ["many"], c, join=True),
        gap("How", "many", "brothers and sisters have you got?", ["much"]),
        gap("There isn't", "much", "milk in the fridge.", ["many"], c, join=True),
        gap("We didn't see", "many", "people at the party.", ["much"]),
        gap("I don't drink", "much", "coffee.", ["many"], c, join=True),
        gap("Are there", "many", "shops in your town?", ["much"]),
        gap("She hasn't got", "much", "time today.", ["many"], c),
        gap("How", "many", "eggs do you need for the cake?", ["much"], c),
    ], note="""
MUCH OR MANY?

Use MANY with things you can count (plural nouns):

    many shops, many people, many eggs
    How many brothers and sisters have you got?

Use MUCH with things you cannot count:

    much milk, much money, much time
    How much money have you got?

Much and many are used most in questions and negative sentences:

    There isn't much milk in the fridge.
    Are there many shops in your town?

In positive sentences we usually say "a lot of":

    There is a lot of milk.    There are a lot of shops.
""")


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


def personal_pronouns():
    i = "Replace the words in red with a pronoun."
    write("Personal pronouns", 3, [
        sub("", "My sister", "lives in Leeds.", "She", instr=i, join=True),
        sub("I gave the book to", "Tom", ".", "him"),
        sub("", "John and I", "are cousins.", "We", ["Us", "They", "Them"], instr=i),
        sub("Can you help", "my friend and me", "?", "us", instr=i),
        sub("", "The children", "are playing in the garden.", "They", ["Them", "It"], instr=i),
        sub("Where did you buy", "these shoes", "?", "them", instr=i),
        sub("", "The film", "was very long.", "It", ["They"], instr=i, join=True),
        sub("We often visit", "Mrs Brown", ".", "her"),
        sub("Please phone", "your parents", "tonight.", "them", ["they", "their", "him"], instr=i),
        sub("", "The dog", "is hungry.", "It", alts="He*She", instr=i),
    ], note="""
PERSONAL PRONOUNS

A pronoun takes the place of a noun, so that we do not have to say
the same words again and again.

    My sister lives in Leeds. She works in a bank.

Subject pronouns come before the verb:
    I   you   he   she   it   we   they

Object pronouns come after the verb or after a preposition:
    me  you   him  her   it   us   them

    John and I are cousins.          ->  We are cousins.
    I gave the book to Tom.          ->  I gave the book to him.
    Can you help my friend and me?   ->  Can you help us?

Use IT for a thing and for an animal when we don't know if it is male
or female. People often say he or she for their own pet.

    The film was very long.  ->  It was very long.
""")


def possessive_pronouns():
    c = "Replace the words in blue with a possessive pronoun."
    write("Possessive pronouns", 4, [
        sub("This pen is", "my pen", ".", "mine", ["my", "me"], instr=c),
        sub("Is this coat", "your coat", "?", "yours", instr=c, join=True),
        sub("That house is", "their house", ".", "theirs", ["their", "there's", "them"]),
        sub("The blue car is", "our car", ".", "ours", instr=c),
        sub("Those books are", "his books", ".", "his", ["him"], instr=c),
        sub("The black bag is", "her bag", ".", "hers", instr=c),
        sub("Your garden is bigger than", "our garden", ".", "ours", ["our", "us"], instr=c),
        sub("These keys aren't", "your keys", ".", "yours", instr=c, join=True),
        sub("My bike is red and", "his bike", "is green.", "his"),
        sub("Is this umbrella", "your umbrella", "or Sam's?", "yours", ["your", "you", "you're"],
            instr=c),
    ])


def sentence_order():
    write("Sentence order 1", 5, [
        line("Last Saturday Maria got up early.", instr="Put the sentences in the right order."),
        line("She had a quick breakfast and put on her coat."),
        line("Then she walked to the bus stop."),
        line("The bus was late, so she waited for twenty minutes."),
        line("At last it came and she got on."),
        line("She arrived at the market at ten o'clock."),
        line("She bought some apples, some bread and some cheese."),
        line("In the afternoon she had a picnic in the park with her friends."),
    ])


def word_order():
    write("Word order 1", 6, [
        line("My brother plays football every Saturday.",
             instr="Put the words in the right order to make a sentence."),
        line("Tom and Anna are my best friends.", alts="Anna and Tom are my best friends."),
        line("She is reading a book in the garden."),
        line("I met Sarah in London last year.", alts="I met Sarah last year in London."),
        line("Where do you live?"),
        line("He never drinks coffee in the evening."),
        line("I go swimming on Mondays and Fridays.",
             alts="I go swimming on Fridays and Mondays."),
        line("There is a big tree in our garden."),
        line("Can you open the window?"),
    ])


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


def four_countries():
    i = "Choose the right answer."
    write("The four countries 1", 8, [
        ask("This is the flag of which country?", "England",
            ["Scotland", "Wales", "Northern Ireland"], i, pic="fit"),
        ask("What is the capital city of Scotland?", "Edinburgh", ["Glasgow", "Aberdeen", "Dundee"],
            i, join=True),
        ask("What is the capital city of Wales?", "Cardiff", ["Swansea", "Newport"]),
        ask("What is the capital city of Northern Ireland?", "Belfast", ["Dublin", "Londonderry"], i),
        ask("Which country has a red dragon on its flag?", "Wales", ["Scotland"], i),
        ask("Who is the patron saint of Scotland?", "Saint Andrew",
            ["Saint George", "Saint David", "Saint Patrick"], i, join=True),
        ask("Who is the patron saint of Wales?", "Saint David", ["Saint Patrick", "Saint George"]),
        ask("On which date is Saint Patrick's Day?", "17 March", ["1 March", "23 April", "30 November"],
            i),
        ask("Which of these countries is not part of the United Kingdom?", "The Republic of Ireland",
            ["Wales", "Scotland", "Northern Ireland"], i),
        ask("Which of the four countries has the most people?", "England", ["Scotland", "Wales"], i),
        ask('The song "Land of My Fathers" is the national anthem of which country?', "Wales",
            ["Scotland", "Northern Ireland"], i),
        ask("Which flower is a national symbol of Scotland?", "The thistle",
            ["The daffodil", "The shamrock", "The rose"], i),
    ], note="""
THE FOUR COUNTRIES OF THE UNITED KINGDOM

The United Kingdom is made up of four countries:

    Country            Capital      Patron saint     Saint's day
    England            London       Saint George     23 April
    Scotland           Edinburgh    Saint Andrew     30 November
    Wales              Cardiff      Saint David      1 March
    Northern Ireland   Belfast      Saint Patrick    17 March

England has by far the most people; more than eight out of ten people
in the UK live there.

Some national symbols:
    England: the red cross of Saint George on a white flag, the rose
    Scotland: a white diagonal cross on a blue flag, the thistle
    Wales: a red dragon on a green and white flag, the daffodil and the leek
    Northern Ireland: the shamrock

The Republic of Ireland, with its capital Dublin, is a separate country.
It is not part of the United Kingdom.
""")


def find_adjective():
    i = "Click on the adjective."
    write("Find the adjective 1", 9, [
        pick("Anna wears", "red", "shoes.", i),
        pick("Elephants are", "heavy", ".", i),
        pick("Lemons taste", "sour", ".", i),
        pick("Grandpa tells", "funny", "stories.", i),
        pick("", "Tall", "trees grow in parks.", i),
        pick("I like", "strong", "coffee.", i),
        pick("Please be", "quiet", "!", i),
        pick("Snails are very", "slow", ".", i),
        pick("Tom bought", "new", "jeans.", i),
        pick("We ate", "delicious", "pizza for dinner.", i),
    ], note="""
ADJECTIVES

An adjective is a word that describes a noun (a person, an animal,
a place or a thing). It tells us what the noun is like.

    red shoes      funny stories      strong coffee

An adjective can stand before the noun:

    Anna wears red shoes.
    Tall trees grow in parks.

or after verbs such as be, look, seem, taste, feel and sound:

    Elephants are heavy.
    Lemons taste sour.

Adjectives have the same form for one thing and for many:

    a new car, two new cars (not "news cars")

Words such as very and quite often come before an adjective.
They are adverbs:  Snails are very slow.
""")


def compound_nouns():
    i = "Join the two parts to make a compound noun."
    write("Compound nouns 1", 10, [
        pair("tooth", "brush", i),
        pair("rain", "bow"),
        pair("butter", "fly"),
        pair("pass", "port"),
        pair("cup", "board"),
        pair("news", "paper"),
        pair("foot", "ball"),
        pair("earth", "quake"),
        pair("sun", "flower"),
        pair("tea", "pot"),
    ], note="""
COMPOUND NOUNS

A compound noun is one noun made from two words.
Its meaning comes from both parts:

    tooth + brush  =  toothbrush   (a brush for your teeth)
    tea   + pot    =  teapot       (a pot for making tea)
    sun   + flower =  sunflower    (a big yellow flower that turns to the sun)

Many compound nouns are written as one word:
    football, newspaper, rainbow, butterfly, passport

Some are written as two words or with a hyphen:
    bus stop, post office, mother-in-law

The first part usually tells us what kind of thing the second part is.
A football is a kind of ball; a teapot is a kind of pot.

Some compounds are not said the way they are written:
    cupboard sounds like "cubberd".
""")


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


def main():
    present_simple()
    much_or_many()
    synonyms()
    antonyms()
    personal_pronouns()
    possessive_pronouns()
    sentence_order()
    word_order()
    capital_letters()
    four_countries()
    find_adjective()
    compound_nouns()
    proverbs()
    past_negative()


if __name__ == "__main__":
    main()
