"""Language Level 2, Other words."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


# ---- Adjectives ----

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
        gap("How", "much", "luggage are you taking on holiday?", ["many"], c, join=True),
        gap("There weren't", "many", "cars on the road this morning.", ["much"]),
        gap("I haven't got", "much", "homework this weekend.", ["many"], c, join=True),
        gap("How", "many", "languages does your teacher speak?", ["much"]),
    ], note="""
MUCH OR MANY?

Use MANY with plural nouns: things you can count.
    many friends, many questions, many cities
    How many cousins do you have?

Use MUCH with nouns you cannot count (uncountable nouns).
    much water, much noise, much sugar
    How much sugar do you take in your tea?

Some nouns are uncountable in English, but countable in many other
languages. They have no plural, so they go with MUCH:
    information, advice, news, furniture, traffic, weather

We use much and many mostly in questions and in negative
sentences:
    Did you buy many presents?
    There wasn't much snow last winter.

In positive sentences we usually say "a lot of" or "lots of".
It goes with both kinds of noun:
    We had a lot of rain in June.
    She has lots of friends at school.

But "too much", "too many", "so much" and "so many" are fine in
positive sentences:
    You've put too much salt in the soup!
""")


def demonstrative_adjectives():
    c = "Choose this, that, these or those."
    write("Demonstrative adjectives", 0, [
        gap("", "This", "bag here is mine, and that one is yours.", ["That", "These"], c,
            join=True),
        gap("Look at", "those", "birds over there on the roof!", ["these", "that"]),
        gap("I really like", "these", "shoes I'm wearing today.", ["those", "this"], c,
            join=True),
        gap("", "These", "days, most people pay by card.", ["Those", "This"]),
        gap("In", "those", "days, there were no mobile phones.", ["these", "this"], c,
            join=True),
        gap("What are you doing", "this", "evening?", ["these", "those"]),
        gap("Do you remember", "that", "holiday we had in Spain?", ["these", "this"], c,
            join=True),
        gap("Wow!", "This", "cake is delicious. Did you make it?", ["These", "Those"]),
        gap("Whose are", "those", "keys on the table over there?", ["that", "this"], c,
            join=True),
        gap("I can't open", "this", "jar. Can you help me?", ["these", "those"]),
        gap("We moved here in 2010. At", "that", "time I was a student.", ["these", "those"],
            c, join=True),
        gap("Excuse me, how much are", "these", "apples here?", ["this", "that"]),
        gap("", "This", "exercise is easy. I've nearly finished it.", ["These", "Those"], c,
            join=True),
        gap("Can you see", "those", "mountains in the distance?", ["that", "this"]),
    ], note="""
THIS, THAT, THESE AND THOSE

These words stand before a noun and show which one we mean.

Near us (here, now):
    THIS with a singular noun: this chair, this glass of water
    THESE with a plural noun: these glasses, these children

Further away (there, then):
    THAT with a singular noun: that house on the hill
    THOSE with a plural noun: those clouds, those people at the back

The word must agree with its noun:
    these children (not "this children")
    that book (not "those book")

We use them for time too.
THIS and THESE are for the time we are in now, or very soon:
    this week, this afternoon
    I'm very busy this week.
THAT and THOSE are for a time in the past:
    that year, at that moment
    It snowed a lot that winter.

Without a noun they are pronouns:
    Look at this! Who is that?
""")


def formation_of_adjectives():
    t = "Write the adjective made from the word in brackets."
    c = "Choose the right spelling of the adjective."
    write("Formation of adjectives", 0, [
        typed("It was a", "sunny", "day, so we went to the beach.", hint="sun", instr=t,
              join=True),
        typed("Be", "careful", "with that knife. It's very sharp.", hint="care"),
        typed("This old phone is", "useless", ". It doesn't work.", alts="unusable", hint="use",
              instr=t,
              join=True),
        typed("Swimming in that river is", "dangerous", ".", hint="danger"),
        gap("He's a", "famous", "singer. Everybody knows his songs.", ["fameous", "famouse"], c,
            join=True),
        gap("Lisbon is a very", "beautiful", "city.", ["beautyful", "beautifull"]),
        typed("Our neighbours are", "friendly", "and kind.", hint="friend", instr=t, join=True),
        typed("Tea with milk is a", "traditional", "drink in Britain.", hint="tradition"),
        typed("Grandma is eighty, but still very", "active", ".", hint="act", instr=t,
              join=True),
        typed("This sofa is so", "comfortable", "that I fell asleep.", alts="comfy",
              hint="comfort"),
        gap("I'm", "hungry", ". Can I have a sandwich?", ["hungery", "hungary"], c),
        typed("Thank you for your", "helpful", "advice.", hint="help", instr=t, join=True),
        typed("The old house on the hill looked", "mysterious", ".", hint="mystery"),
        typed("The ring isn't", "valuable", ". It's only glass.", hint="value", instr=t,
              join=True),
        typed("Don't be so", "selfish", "! Think of others.", hint="self"),
        typed("Max is very", "energetic", ". He never sits still.", hint="energy", instr=t),
    ], note="""
MAKING ADJECTIVES

We can make many adjectives from nouns (and some from verbs)
by adding an ending.

-y: salt - salty, wind - windy, cloud - cloudy
    After one short vowel and one consonant, double the consonant:
    fog - foggy, fun - funny
-ful (full of): pain - painful, colour - colourful, hope - hopeful
    The ending -ful has only one L.
-less (without): pain - painless, end - endless, hope - hopeless
-ous: poison - poisonous, adventure - adventurous
-al: nation - national, music - musical, person - personal
-able: wash - washable, enjoy - enjoyable
-ive: create - creative, attract - attractive
-ish: child - childish, fool - foolish
-ic: science - scientific, hero - heroic
-ly: week - weekly, love - lovely

Watch the spelling:
    A final -y often becomes -i: fury - furious, pity - pitiful.
    A final -e often goes: adventure - adventurous, create - creative.

Careful: painful and painless have opposite meanings.
""")


def participles_as_adjectives():
    c = "Choose the right adjective."
    t = "Make an -ed or -ing adjective from the verb in brackets."
    write("Participles as adjectives", 0, [
        gap("The museum tour was very", "interesting", ". We learned a lot.", ["interested"], c,
            join=True),
        gap("Tom isn't", "interested", "in football at all.", ["interesting"]),
        typed("After the long walk, we all felt", "tired", ".", hint="tire", instr=t,
              join=True),
        typed("Looking after three small children is", "exhausting", ".", hint="exhaust"),
        gap("I was", "surprised", "to see my old teacher at the airport.", ["surprising"], c,
            join=True),
        gap("The end of the story was", "surprising", ". Nobody expected it.", ["surprised"]),
        gap("My little sister is", "frightened", "of the dark.", ["frightening"], c, join=True),
        gap("The news about the fire was", "shocking", ".", ["shocked"]),
        typed("The map was so", "confusing", "that we got lost.", hint="confuse", instr=t,
              join=True),
        typed("I felt so", "embarrassed", "when I forgot her name.", hint="embarrass"),
        typed("We were", "disappointed", "with the hotel.", hint="disappoint",
              instr=t, join=True),
        typed("A warm bath is very", "relaxing", "after a long day.", hint="relax"),
        typed("Dad gets", "annoyed", "when I come home late.", hint="annoy", instr=t,
              join=True),
        typed("The children are", "excited", "about the trip to the zoo.", hint="excite"),
        typed("Are you", "worried", "about your exam tomorrow?", hint="worry", instr=t),
    ], note="""
ADJECTIVES IN -ed AND -ing

Many adjectives come from verbs. They can end in -ed or in -ing,
and the two do not mean the same thing.

-ed tells us how a person feels:
    I was bored, so I went for a walk.
    The fans were thrilled with the result.

-ing tells us about the thing (or person) that gives us the
feeling:
    The lesson was boring.
    It was a thrilling match.

Compare:
    Jack is bored. (He feels like this.)
    Jack is boring. (Other people feel bored when he talks!)

So a person can be -ed or -ing, but a thing is usually -ing:
    a fascinating book, a terrifying storm

Spelling:
    terrify - terrified - terrifying
    puzzle - puzzled - puzzling
    satisfy - satisfied - satisfying
""")


def negative_adjectives_1():
    i = "Make the word in red negative with un-, in-, im- or dis-."
    write("Negative adjectives 1", 3, [
        sub("The waiter was very", "polite", "to us.", "impolite", ["unpolite", "dispolite"],
            instr=i, join=True),
        sub("My brother's room is always", "tidy", ".", "untidy", ["intidy", "distidy"]),
        sub("It is", "possible", "to swim across the lake.", "impossible",
            ["unpossible", "inpossible"], instr=i, join=True),
        sub("She was", "happy", "in her new job.", "unhappy", ["dishappy", "inhappy"]),
        sub("I'm sorry, the manager is", "available", "today.", "unavailable",
            ["inavailable", "disavailable"], instr=i, join=True),
        sub("The answer you gave is", "correct", ".", "incorrect", ["uncorrect", "discorrect"]),
        sub("The little boy was", "patient", "in the queue.", "impatient",
            ["unpatient", "inpatient"], instr=i, join=True),
        sub("The man in the shop was", "honest", ".", "dishonest", ["unhonest", "inhonest"]),
        sub("These new shoes are very", "comfortable", ".", "uncomfortable",
            ["incomfortable", "discomfortable"], instr=i, join=True),
        sub("It's", "usual", "for him to be late.", "unusual", ["inusual", "disusual"]),
        sub("The people in the village were", "friendly", ".", "unfriendly",
            ["disfriendly", "infriendly"], instr=i, join=True),
        sub("The party on Saturday is", "formal", ".", "informal", ["unformal", "disformal"]),
        sub("Our teacher is very", "fair", ".", "unfair", ["infair", "disfair"], instr=i,
            join=True),
        sub("The hotel was quite", "expensive", ".", "inexpensive",
            ["unexpensive", "disexpensive"]),
    ], note="""
NEGATIVE ADJECTIVES

We can often make the opposite of an adjective with a prefix at
the beginning. The most usual ones are un-, in-, im- and dis-.
They all mean "not".

un- is the most common:
    lucky - unlucky, clear - unclear, well - unwell

in- goes with some other adjectives:
    visible - invisible, complete - incomplete

in- becomes im- before many words that begin with p or m:
    perfect - imperfect, pure - impure, mobile - immobile
(But some of these words take un-: unpleasant, unmarried.)

dis- goes with a few more:
    similar - dissimilar, agreeable - disagreeable

The prefix does not change the spelling of the adjective, so you
sometimes get a double letter: dis + similar = dissimilar.

There is no easy rule for un- or in-. Learn the word together
with its prefix, and look in a dictionary when you are not sure.
""")


def negative_adjectives_2():
    i = "Write the opposite of the underlined word with a prefix."
    write("Negative adjectives 2", 2, [
        sub("It is", "legal", "to park here after six.", "illegal", instr=i, join=True),
        sub("Her answer seemed", "logical", "to me.", "illogical"),
        sub("My working hours are", "regular", ".", "irregular", instr=i, join=True),
        sub("This information is", "relevant", "to our project.", "irrelevant"),
        sub("The young players were quite", "mature", ".", "immature", instr=i),
        sub("Our new manager is very", "responsible", ".", "irresponsible", instr=i),
        sub("His old car is very", "reliable", ".", "unreliable", instr=i, join=True),
        sub("The members were", "loyal", "to the club.", "disloyal"),
        sub("The customers were", "satisfied", "with the service.", "dissatisfied",
            alts="unsatisfied", instr=i, join=True),
        sub("That bus stop is", "convenient", "for us.", "inconvenient"),
        sub("The figures in the report are", "accurate", ".", "inaccurate", instr=i,
            join=True),
        sub("Our dog is very", "obedient", ".", "disobedient"),
        sub("Her plan seemed quite", "practical", ".", "impractical", alts="unpractical", instr=i,
            join=True),
        sub("My boss is very", "organised", ".", "disorganised",
            alts="disorganized*unorganised*unorganized"),
    ], note="""
MORE NEGATIVE PREFIXES

The prefix in- changes its form before some letters:

il- before l:
    literate - illiterate, legible - illegible
ir- before r:
    rational - irrational, resistible - irresistible
im- before m and p:
    mortal - immortal, personal - impersonal

So these words have a double letter: illegible, irrational.
The same happens with un- before n:
    un- + natural = unnatural, un- + necessary = unnecessary

dis- and un- also make many negative adjectives:
    respectful - disrespectful, believable - unbelievable

Some adjectives have two negative forms, and both are right.
One of them is often more usual; a good dictionary tells you
which.

British English spells many words with -ise (realise, recognise).
The spelling -ize is also correct in British English.
""")


# ---- Nouns ----

def plurals_regular():
    i = "Correct the plural in the sentence."
    write("Plurals - regular", 7, [
        change("There are three churchs in our town.", "There are three churches in our town.",
               instr=i),
        change("The babys are sleeping upstairs.", "The babies are sleeping upstairs.",
               instr=i),
        change("We need more boxs for the books.", "We need more boxes for the books.", instr=i),
        change("The monkies at the zoo were very funny.",
               "The monkeys at the zoo were very funny.", instr=i),
        change("The tomatos in my garden are red now.", "The tomatoes in my garden are red now.",
               instr=i),
        change("She took lots of photoes on holiday.", "She took lots of photos on holiday.",
               alts="She took lots of photographs on holiday.", instr=i),
        change("Best wishs for your birthday!", "Best wishes for your birthday!", instr=i),
        change("There are many beautiful citys in Italy.",
               "There are many beautiful cities in Italy.", instr=i),
        change("The boys played with their new toies.", "The boys played with their new toys.",
               instr=i),
        change("Can you wash the dishs, please?", "Can you wash the dishes, please?", instr=i),
        change("We saw two foxs in the garden last night.",
               "We saw two foxes in the garden last night.", instr=i),
        change("I have two sister and one brother.", "I have two sisters and one brother.",
               instr=i),
    ], note="""
REGULAR PLURALS

Most nouns add -s in the plural:
    a cat - two cats, a tree - three trees, a house - houses

Nouns that end like bus, glass, brush, beach or tax add -es:
    bus - buses, glass - glasses, brush - brushes
    beach - beaches, tax - taxes

Nouns that end in a consonant + y change y to i and add -es:
    party - parties, country - countries, story - stories

Nouns that end in a vowel + y just add -s:
    day - days, boy - boys, valley - valleys

Nouns that end in -o: some add -es, many add only -s.
    potato - potatoes, hero - heroes
    radio - radios, zoo - zoos, piano - pianos, kilo - kilos

After a number bigger than one, the noun is plural:
    one euro, two euros; one cousin, five cousins
""")


def plurals_irregular():
    t = "Write the plural of the word in brackets."
    c = "Choose the right plural."
    write("Plurals - irregular", 0, [
        typed("The", "children", "are playing in the garden.", hint="child", instr=t,
              join=True),
        typed("I brush my", "teeth", "twice a day.", hint="tooth"),
        gap("Help! There are", "mice", "in our kitchen!", ["mouses", "mices"], c, join=True),
        gap("The farmer has two hundred", "sheep", ".", ["sheeps", "sheepes"]),
        typed("My", "feet", "hurt after the long walk.", hint="foot", instr=t, join=True),
        typed("Put the", "knives", "and forks on the table.", hint="knife"),
        typed("In autumn the", "leaves", "turn red and yellow.", hint="leaf", instr=t,
              join=True),
        typed("Cut the apples into", "halves", ".", hint="half"),
        typed("Three", "women", "are waiting to see the doctor.", hint="woman", instr=t,
              join=True),
        typed("We put the books on the", "shelves", ".", hint="shelf"),
        gap("The", "geese", "are swimming on the lake.", ["gooses", "geeses"], c),
        typed("Firefighters save many", "lives", "every year.", hint="life", instr=t,
              join=True),
        typed("We saw some", "deer", "in the forest.", hint="deer"),
        typed("The baker sold fifty", "loaves", "of bread today.", hint="loaf", instr=t,
              join=True),
        typed("The police caught the two", "thieves", ".", hint="thief"),
    ], note="""
IRREGULAR PLURALS

Some nouns do not add -s in the plural. You have to learn them.

Many nouns that end in -f or -fe change the ending to -ves:
    wolf - wolves, calf - calves, wife - wives, scarf - scarves
But some just add -s: roof - roofs, chief - chiefs, cliff - cliffs

A few nouns change a vowel:
    postman - postmen, louse - lice

One old noun adds -en:
    ox - oxen

Some have the same form for one and for many:
    one fish, two fish; one salmon, ten salmon
    an aircraft, six aircraft

A person, two people. ("Persons" is only for very formal notices.)

Some nouns are always plural, because they have two parts:
    trousers, jeans, glasses, scissors
    My jeans are too long. (not "my jean is")
""")


def feminine_forms():
    c = "Choose the right answer."
    write("Feminine forms", 8, [
        ask("My brother's son is my nephew. His daughter is my ...", "niece",
            ["cousin", "aunt"], c, join=True),
        ask("The king and his wife, the ..., live in a palace.", "queen",
            ["princess", "duchess"]),
        ask("What do we call a female lion?", "a lioness", ["a lionness", "a tigress"], c,
            join=True),
        ask("Which word can we use for both men and women who act?", "actor",
            ["actress", "acteress"]),
        ask("Which word do we use for men and women who fight fires?", "firefighter",
            ["fireman", "firewoman"], c, join=True),
        ask("Which word do we use for men and women in the police?", "police officer",
            ["policeman", "policewoman"]),
        ask("A woman who flies planes is a ...", "pilot", ["pilotess", "pilotwoman"], c,
            join=True),
        ask("Tom is the bridegroom. The woman he is marrying is the ...", "bride",
            ["bridesmaid", "widow"]),
        ask("Mrs Green's husband died last year. She is a ...", "widow",
            ["widower", "bride"], c, join=True),
        ask("What is the female form of duke?", "duchess", ["dukess", "duchesse"]),
        ask("What do we call a female tiger?", "a tigress", ["a tigeress", "a lioness"], c,
            join=True),
        ask("A man in a monastery is a monk. A woman in a convent is a ...", "nun",
            ["monkess", "priestess"]),
        ask("What is the female form of god?", "goddess", ["godess", "godness"], c,
            join=True),
        ask("My brother's wife is my ...", "sister-in-law", ["sister-of-law", "step-sister"]),
        ask("A cock is a male chicken. What is a female chicken?", "a hen",
            ["a chick", "a cockess"], c),
    ], note="""
WORDS FOR WOMEN AND MEN

Some nouns have one word for a man or a male animal and another
word for a woman or a female animal.

Often the word is quite different:
    father - mother, son - daughter, uncle - aunt
    husband - wife, lord - lady
    stallion - mare, drake - duck

Many words for women end in the same three letters:
    prince - princess, host - hostess, heir - heiress

Modern English
Today most words for jobs are used for men and women alike:
    doctor, teacher, manager, poet, chef, comedian
Old words such as "poetess" or "manageress" are hardly used now.
Some words like hostess are still heard, but the short word
(host) is right for a woman too.

Words with -man often have a word for everyone:
    chairman - chair or chairperson
    spokesman - spokesperson
    businessman, businesswoman - businessperson
""")


def formation_of_nouns_1():
    t = "Write the noun made from the verb in brackets."
    write("Formation of nouns 1", 0, [
        typed("Can I have some", "information", "about trains to York?", hint="inform",
              instr=t, join=True),
        typed("The", "construction", "of the bridge took two years.", hint="construct"),
        typed("We made the", "decision", "to move to Scotland.", hint="decide", instr=t,
              join=True),
        typed("There was a long", "discussion", "about the price.", hint="discuss"),
        typed("They had an", "argument", "about money.", hint="argue", instr=t, join=True),
        typed("Every", "visitor", "to the castle gets a free map.", hint="visit"),
        typed("The", "performance", "was so long that I fell asleep.", hint="perform",
              instr=t, join=True),
        typed("I'd like to make a", "reservation", "for Friday evening.", hint="reserve"),
        typed("We need your", "agreement", "before we start.", hint="agree", instr=t,
              join=True),
        typed("Please accept my", "apology", "for being so late.", alts="apologies",
              hint="apologise"),
        typed("The", "organisation", "of the party took weeks.",
              alts="organization*organising*organizing", hint="organise", instr=t, join=True),
        typed("There has been a big", "improvement", "in your work.", hint="improve"),
        typed("The", "driver", "stopped the bus suddenly.", hint="drive", instr=t, join=True),
        typed("Edison was a famous", "inventor", ".", hint="invent"),
        typed("We're having a small", "celebration", "on Friday.", hint="celebrate", instr=t),
    ], note="""
NOUNS FROM VERBS

We can make nouns from many verbs by adding an ending.

-ment:
    pay - payment, develop - development, govern - government
-ion:
    collect - collection, explain - explanation
    prepare - preparation, conclude - conclusion
-ance or -ence:
    appear - appearance, prefer - preference
-er or -or (the person who does it):
    sing - singer, paint - painter, sail - sailor, edit - editor
-al:
    arrive - arrival, refuse - refusal

Watch the spelling:
    A final -e often goes: admire - admiration, create - creation.
    But some nouns keep it: manage - management.

Many verbs that end in -ise make nouns like these:
    realise - realisation, criticise - criticism
In British English the spelling with z is also right:
    realize - realization

Some verbs have a noun of the same form:
    a walk, a swim, a call, a dream
""")


def formation_of_nouns_2():
    t = "Write the noun made from the word in brackets."
    c = "Choose the right noun."
    write("Formation of nouns 2", 0, [
        gap("We wish you every", "happiness", "in your new home.", ["happyness", "happiment"],
            c, join=True),
        gap("You need a lot of", "patience", "to teach young children.",
            ["patientness", "patiance"]),
        typed("Thank you for your", "kindness", ".", hint="kind", instr=t, join=True),
        typed("She was away for weeks because of an", "illness", ".", hint="ill"),
        typed("What's the", "difference", "between a bee and a wasp?", hint="different",
              instr=t, join=True),
        typed("The pool has a", "depth", "of two metres.", hint="deep"),
        gap("He lifted the box with all his", "strength", ".", ["strongness", "strongth"], c,
            join=True),
        gap("Every bird in a cage dreams of", "freedom", ".", ["freedness", "freeship"]),
        typed("He was proud of his", "success", "in the exam.", hint="succeed", instr=t,
              join=True),
        typed("You have a", "choice", "of three desserts.", hint="choose"),
        typed("The", "death", "of her old cat made her sad.", hint="die", instr=t, join=True),
        typed("Our", "flight", "to Rome was two hours late.", hint="fly"),
        typed("The head teacher gave a", "speech", "at the end of term.", hint="speak",
              instr=t, join=True),
        typed("The band's", "popularity", "grew very quickly.", hint="popular"),
        typed("I admire her", "honesty", ".", hint="honest", instr=t),
    ], note="""
NOUNS FROM ADJECTIVES

Many nouns are made from adjectives with an ending.

-ness:
    sad - sadness, weak - weakness, fit - fitness
    A final -y becomes -i: lazy - laziness, lonely - loneliness
-ity:
    similar - similarity, equal - equality, able - ability
-ence or -ance:
    silent - silence, confident - confidence, distant - distance
-th:
    warm - warmth, long - length, wide - width, true - truth
-dom:
    bored - boredom, wise - wisdom

NOUNS WITH A NEW FORM

Some nouns from verbs do not just add an ending. Learn them:
    think - thought, grow - growth, lose - loss
    breathe - breath, know - knowledge, serve - service
    sell - sale, give - gift

Most adjectives make their noun in only one way, so learn each
noun with its adjective.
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

A compound noun is one noun made from two words. Many are
written as one word.

The second word is the main one. The first word tells us what
kind of thing it is:
    a doorbell is a kind of bell (the bell on a door)
    a handbag is a kind of bag (a bag you carry in your hand)
    a snowman is a man made of snow

Often the two parts are two nouns:
    bed + room = bedroom, key + board = keyboard
But other words can be the first part too:
    black + board = blackboard, green + house = greenhouse

Some compounds are written as two words or with a hyphen:
    dining room, phone call, mother-in-law
A dictionary tells you how to write each one.

In the plural, only the last part changes:
    two bedrooms, three greenhouses

We say the first part more strongly than the second:
    in "bedroom" we stress "bed", in "keyboard" we stress "key".
""")


def compound_nouns_2():
    i = "Join the two words to make a compound noun."
    write("Compound nouns 2", 11, [
        pair("traffic", "lights", i),
        pair("swimming", "pool"),
        pair("washing", "machine"),
        pair("alarm", "clock"),
        pair("credit", "card"),
        pair("box", "office"),
        pair("tin", "opener"),
        pair("zebra", "crossing"),
        pair("seat", "belt"),
        pair("fire", "engine"),
        pair("shopping", "trolley"),
        pair("paper", "clip"),
    ], note="""
COMPOUND NOUNS IN TWO WORDS

Many compound nouns are written as two words, but they are
still one idea, and we use them like one noun:
    I'll meet you at the bus stop.
    Is there a car park near the station?

The first word tells us what kind of thing the second word is,
what it is for or where it is:
    a phone number is a number for calling a phone
    a garden gate is a gate into a garden

The first word can be the -ing form of a verb. It tells us what
the thing is used for:
    a frying pan is a pan for frying
    a waiting room is a room for waiting in
    a sleeping bag, a driving licence

Only the second word takes the plural -s:
    two bus stops, three sleeping bags

We say the first word more strongly: in "bus stop" we stress
"bus", in "waiting room" we stress "wait".

Some compounds can be written in two ways, for example ice cream
or ice-cream. A dictionary shows the usual form.
""")


def compound_nouns_3():
    c = "Choose the right compound noun."
    write("Compound nouns 3", 0, [
        gap("I need new trainers. Is there a", "shoe shop", "near here?",
            ["shoes shop", "shop shoe"], c, join=True),
        gap("Let's put these books in the", "bookcase", ".", ["books case", "case book"]),
        gap("Have you seen my", "car keys", "? I can't open the car.",
            ["cars keys", "keys car"], c, join=True),
        gap("I bought a", "train ticket", "to Manchester.", ["ticket train", "trains ticket"]),
        gap("My uncle is a", "taxi driver", "in London.", ["driver taxi", "taxis driver"], c,
            join=True),
        gap("We planted some", "apple trees", "in the garden.", ["apples trees", "trees apple"]),
        gap("Put the plates in the", "dishwasher", "after dinner.",
            ["disheswasher", "washer dish"], c, join=True),
        gap("Mr Shaw is our", "history teacher", ".", ["teacher history", "histories teacher"]),
        gap("Don't forget your", "raincoat", ". It's going to rain.", ["coat rain", "rainscoat"],
            c, join=True),
        gap("We met in a", "coffee shop", "in the town centre.", ["coffees shop", "shop coffee"]),
        gap("Where is the", "light switch", "? It's dark in here.",
            ["lights switch", "switch light"], c, join=True),
        gap("I'd like a glass of", "orange juice", ", please.", ["oranges juice", "juice orange"]),
        gap("Amy is having a", "birthday party", "on Saturday.",
            ["party birthday", "birthdays party"], c, join=True),
        gap("Grandpa told us a", "ghost story", "at bedtime.", ["ghosts story", "story ghost"]),
    ], note="""
WHICH WORD COMES FIRST?

In a compound noun the main word comes last. The first word
tells us more about it:
    a flower shop is a shop (it sells flowers)
    a shop window is a window (the window of a shop)
So the order changes the meaning.

The first word is usually singular, even when we think of many:
    a toy shop sells many toys, but we don't say "a toys shop"
    a pencil case, a tennis player, a bus timetable

Only the last word takes the plural -s:
    two tennis players, three pencil cases

A few first words are always plural:
    a clothes shop, a sports centre, a glasses case

For everyday things, English uses a compound, not "of":
    a flower shop (not "a shop of flowers")
But there is a difference here:
    a milk bottle is a bottle for milk (it may be empty)
    a bottle of milk is a bottle with milk in it
""")


# ---- Prepositions ----

def verbs_prepositions_1():
    c = "Choose the right preposition."
    write("Verbs + prepositions 1", 0, [
        gap("Please listen", "to", "your teacher.", ["at", "for"], c, join=True),
        gap("We waited", "for", "the bus for twenty minutes.", ["to", "at"]),
        gap("Look", "at", "this photo of my grandparents.", ["to", "on"], c, join=True),
        gap("Our plans depend", "on", "the weather.", ["of", "from"]),
        gap("Does this umbrella belong", "to", "you?", ["at", "of"], c, join=True),
        gap("Everyone laughed", "at", "his funny story.", ["on", "to"]),
        gap("I asked the waiter", "for", "the bill.", ["to", "of"], c, join=True),
        gap("How much did you pay", "for", "your new bike?", ["to", "on"]),
        gap("I agree", "with", "you. It's a great idea.", ["to", "on"], c, join=True),
        gap("Don't worry", "about", "the test. You'll be fine.", ["of", "on"]),
        gap("Did you write", "to", "your grandmother last week?", ["at", "in"], c, join=True),
        gap("What happened", "to", "your car? It's very dirty.", ["at", "for"]),
    ], note="""
VERBS + PREPOSITIONS

Many verbs need a preposition before a noun or a pronoun.
The preposition belongs to the verb, and it is often not the one
your own language uses. Learn the verb and its preposition
together, like one word:
    smile at, talk about, hope for

    The baby smiled at me.
    We talked about our holidays.
    We're hoping for good weather tomorrow.

The preposition comes before its noun or pronoun.
In a question it usually goes to the end:
    Who are you talking about?
    What are you hoping for?

After a preposition a verb takes -ing:
    She's thinking about learning the guitar.

A dictionary shows which preposition follows a verb.
""")


def verbs_prepositions_2():
    t = "Write the missing preposition."
    write("Verbs + prepositions 2", 0, [
        typed("Do you believe", "in", "ghosts?", instr=t, join=True),
        typed("Lots of people complained", "about", "the new timetable."),
        typed("He apologised", "for", "breaking the window.", instr=t, join=True),
        typed("She succeeded", "in", "passing her driving test."),
        typed("You can rely", "on", "Sam. He never forgets.", alts="upon", instr=t, join=True),
        typed("I can't concentrate", "on", "my book with that noise.", alts="upon"),
        typed("My grandmother suffers", "from", "bad headaches.", instr=t, join=True),
        typed("The team consists", "of", "eleven players."),
        typed("My parents don't approve", "of", "my new friends.", instr=t, join=True),
        typed("The police are searching", "for", "the missing boy."),
        typed("We're preparing", "for", "the English exam.", instr=t, join=True),
        typed("Please reply", "to", "my email as soon as you can."),
    ], note="""
MORE VERBS + PREPOSITIONS

Here are some more verbs with the preposition they take:

ON: focus on, comment on, decide on
    We decided on a name for the baby.
IN: result in, take an interest in
    The storm resulted in a lot of damage.
OF: dream of, die of
    Our old cat died of old age.
FROM: escape from, hide from
    The cat hid from the dog under the bed.
FOR: hope for, wish for, beg for
TO: refer to, get used to
    Are you getting used to the cold?

Some verbs take different prepositions with different meanings:
    Think about it. (Spend time on the idea.)
    What do you think of it? (What is your opinion?)
    She cares about the environment. (It is important to her.)
    He cares for his old father. (He looks after him.)

Remember: after a preposition, use the -ing form of a verb.
""")


def verbs_prepositions_3():
    i = "Join the two halves to make a sentence."
    write("Verbs + prepositions 3", 11, [
        pair("It's rude to stare", "at people.", i),
        pair("You can always count", "on me."),
        pair("Could you translate this", "into French?"),
        pair("I'll never forgive you", "for breaking my phone."),
        pair("Tom borrowed ten pounds", "from his sister."),
        pair("My uncle has invested", "in solar panels."),
        pair("I can't cope", "with all this homework."),
        pair("The film reminded me", "of my childhood."),
        pair("Most people voted", "against the new road."),
        pair("She explained the rules", "to the class."),
    ], note="""
PREPOSITIONS THAT GO WITH VERBS

The preposition that follows a verb is part of its meaning, so
look at the verb to find the right one:
    point at, aim at
    live on, lean on
    change into, crash into
    deal with, argue with
    differ from, retire from
    think of, smell of

Some verbs have an object before the preposition:
    She changed her dollars into pounds.

A verb can go with more than one preposition, with a different
meaning:
    Anna argued with her brother. (the person)
    They argued about money. (the thing)

When you learn a new verb, write it down with its preposition
and an example.
""")


def verbs_prepositions_4():
    i = "Correct the mistake with the preposition."
    write("Verbs + prepositions 4", 7, [
        change("We discussed about the new plan.", "We discussed the new plan.",
               alts="We talked about the new plan.", instr=i),
        change("She married with a doctor in 2019.", "She married a doctor in 2019.",
               alts="She got married to a doctor in 2019.", instr=i),
        change("Please answer to my question.", "Please answer my question.", instr=i),
        change("I'll phone to you tomorrow.", "I'll phone you tomorrow.",
               alts="I will phone you tomorrow.*I'll call you tomorrow.*"
                    "I will call you tomorrow.*I'll ring you tomorrow.*"
                    "I will ring you tomorrow.", instr=i),
        change("We arrived to London at midnight.", "We arrived in London at midnight.",
               instr=i),
        change("He insisted to drive me home.", "He insisted on driving me home.", instr=i),
        change("I spent all my money for clothes.", "I spent all my money on clothes.",
               instr=i),
        change("I haven't heard of Sam since he moved.",
               "I haven't heard from Sam since he moved.",
               alts="I have not heard from Sam since he moved.", instr=i),
        change("Knock the door before you come in.", "Knock on the door before you come in.",
               alts="Knock at the door before you come in.", instr=i),
        change("Can you share your umbrella to me?", "Can you share your umbrella with me?",
               instr=i),
        change("I'd like to apply to this job.", "I'd like to apply for this job.",
               alts="I would like to apply for this job.", instr=i),
        change("She filled the glass by cold water.", "She filled the glass with cold water.",
               instr=i),
        change("Everyone entered in the room quietly.", "Everyone entered the room quietly.",
               alts="Everyone went into the room quietly.*Everyone came into the room quietly.",
               instr=i),
    ], note="""
THE WRONG PREPOSITION, OR ONE TOO MANY

Learners often use the preposition of their own language. Check
each verb in a dictionary and learn it with an example.

Some verbs take NO preposition before their object, although
other languages use one there:
    We reached the hotel at six. (not "reached to")
    Please contact me next week. (not "contact with")
    He resembles his father. (not "resembles to")
    Many students attended the meeting. (not "attended to")

Compare tell and say:
    She told me the news. (no preposition before the person)
    She said something to me. (to before the person)

After a preposition, a verb takes -ing:
    She dreams of becoming a vet.
""")


def verbs_prepositions_5():
    t = "Write the missing preposition."
    c = "Choose the right preposition."
    write("Verbs + prepositions 5", 0, [
        typed("The police accused him", "of", "stealing a car.", instr=t, join=True),
        typed("Thank you", "for", "the lovely flowers."),
        gap("We congratulated Maria", "on", "her new job.", ["at", "with"], c, join=True),
        gap("This restaurant specialises", "in", "fish dishes.", ["on", "at"]),
        typed("This cream protects your skin", "from", "the sun.", alts="against", instr=t,
              join=True),
        typed("The rain prevented us", "from", "playing tennis."),
        typed("It took him weeks to recover", "from", "the flu.", instr=t, join=True),
        typed("Many parents object", "to", "the new school hours."),
        gap("The hotel provided us", "with", "clean towels.", ["by", "of"], c, join=True),
        gap("Don't blame me", "for", "the mistake!", ["of", "about"]),
        typed("Divide the cake", "into", "eight pieces.", alts="in", instr=t, join=True),
        typed("Can I introduce you", "to", "my parents?"),
    ], note="""
VERB + OBJECT + PREPOSITION

With some verbs the object comes first, then the preposition
and the rest:
    verb + somebody + preposition + something

    They robbed the old man of his money.
    I warned her about the ice on the road.
    They charged us for the extra bed.
    We invited all our neighbours to the party.
    Could you lend your bike to me?

The object can also be a thing:
    Don't waste your money on sweets.
    Add a little salt to the sauce.
    Can I exchange this shirt for a bigger one?

After the preposition, a verb takes -ing:
    She criticised him for arriving late.
    The teacher stopped the boys from fighting.

Some verbs can take two prepositions with little difference:
    compare one thing with or to another
""")


def build():
    much_or_many()
    demonstrative_adjectives()
    formation_of_adjectives()
    participles_as_adjectives()
    negative_adjectives_1()
    negative_adjectives_2()
    plurals_regular()
    plurals_irregular()
    feminine_forms()
    formation_of_nouns_1()
    formation_of_nouns_2()
    compound_nouns()
    compound_nouns_2()
    compound_nouns_3()
    verbs_prepositions_1()
    verbs_prepositions_2()
    verbs_prepositions_3()
    verbs_prepositions_4()
    verbs_prepositions_5()
