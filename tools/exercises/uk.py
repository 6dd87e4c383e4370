"""Living in the UK."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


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


def build():
    four_countries()
