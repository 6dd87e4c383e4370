"""Language Level 1, Other words."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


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


def build():
    find_adjective()
    personal_pronouns()
    possessive_pronouns()
