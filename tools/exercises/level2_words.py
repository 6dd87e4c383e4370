"""Language Level 2, Other words."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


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


def build():
    much_or_many()
    compound_nouns()
