"""Language Level 2, Use of language."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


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


def build():
    word_order()
    sentence_order()
