"""Language Level 2, Use of language."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


# ---- Vocabulary ----

def young_animals():
    c = "Choose the right word."
    t = "Write the name of the young animal."
    write("Young animals", 0, [
        gap("The farmer's sheep had two", "lambs", "this spring.", ["calves", "foals", "kids"],
            c, join=True),
        gap("Our cat had five", "kittens", "last week.", ["puppies", "cubs", "calves"]),
        gap("The cow stood in the field with her", "calf", ".", ["foal", "lamb", "kid"],
            c, join=True),
        gap("A young horse is called a", "foal", ".", ["pony", "calf", "cub"]),
        gap("A mother bear looks after her", "cubs", "for two years.",
            ["kittens", "puppies", "calves"], c, join=True),
        gap("Baby frogs are called", "tadpoles", ".", ["caterpillars", "chicks", "ducklings"]),
        gap("Look at the mother duck and her", "ducklings", "!", ["cygnets", "chickens", "foals"],
            c, join=True),
        gap("Our pig has just had ten", "piglets", ".", ["calves", "lambs", "puppies"]),
        typed("A young dog is a", "puppy", ".", alts="pup", instr=t, join=True),
        typed("A young goat is called a", "kid", ".", join=True),
        typed("A baby elephant is called a", "calf", "."),
        gap("A baby kangaroo, called a", "joey", ", lives in its mother's pouch.",
            ["cub", "calf", "kid"],
            c, join=True),
        gap("A young swan is a", "cygnet", ".", ["duckling", "gosling", "foal"]),
        gap("A bird that has just come out of its egg is a", "chick", ".", ["cub", "kid", "foal"],
            c, join=True),
        gap("In spring you can see young deer, called", "fawns", ".", ["foals", "lambs", "cubs"]),
    ], note="""
YOUNG ANIMALS

Many animals have a special word for their young.
Some of these words are made with a small ending:

  -let: an owlet is a young owl, and an eaglet is a young eagle.
  -ling: a gosling is a young goose.

Some of these words belong to more than one animal, so learn
each word together with the animals it goes with.

For many animals we can also just say "baby" or "young":
  a baby giraffe, a baby monkey, a young zebra

Plurals: most of these words just add s, but a word that ends
in f often changes in the plural, like "a wolf - two wolves".
""")


def prefixes():
    # Questions 1, 3, 5, 6, 8 and 9 have the prefix as their answer and the
    # rest of the word after it; 2, 4, 7 and 10 are whole words and show the
    # program's shared question picture; 11 and 12 are whole words too.
    p = "Choose the prefix that makes the right word."
    w = "Choose the word with the right prefix."
    m = "Write the prefix. The word in brackets gives its meaning."
    write("Prefixes", 0, [
        gap("Lucy was", "un", "happy because it rained on her birthday.", ["dis", "in", "im"],
            instr=p),
        gap("You can't be in two places at once. It's", "impossible", "!",
            ["unpossible", "inpossible", "dispossible"], instr=w, pic="fit"),
        gap("I", "dis", "agree with you; I think you are wrong.", ["un", "mis", "in"], instr=p),
        gap("Please pick up your clothes. Your room is very", "untidy", ".",
            ["distidy", "intidy", "imtidy"], instr=w, pic="fit"),
        typed("The teacher asked me to", "re", "write my story.", hint="again", instr=m,
              join=True),
        typed("Sorry, I", "mis", "understood the question.", hint="wrongly"),
        gap("It's", "dishonest", "to take money from someone's bag.",
            ["unhonest", "inhonest", "imhonest"], instr=w, pic="fit"),
        typed("I", "over", "slept and missed the bus.", hint="too much", instr=m, join=True),
        typed("Can you", "un", "lock the door, please?", hint="the opposite of lock"),
        gap("This answer is wrong. It's", "incorrect", ".",
            ["uncorrect", "discorrect", "imcorrect"], instr=w, pic="fit"),
        gap("Tom never says thank you. He's very", "impolite", ".",
            ["unpolite", "dispolite", "inpolite"], instr=w, join=True),
        gap("Many people", "dislike", "spiders.", ["unlike", "mislike", "inlike"]),
    ], note="""
PREFIXES

A prefix is a small part that we put at the start of a word.
It changes the meaning of the word, but the spelling of the
word itself stays the same: un- + kind = unkind.

Prefixes that mean "not" or "the opposite":
  un-: unfair, unusual, unzip
  dis-: disobey, disappear, disconnect
  in-: invisible, informal
  in- changes its spelling before some letters:
    immature, impatient (before m and p)
    illegal (before l), irregular (before r)

Other prefixes:
  re- means "again": rebuild, reopen, retell
  mis- means "wrongly": misspell, misread
  over- means "too much": overeat, overcook
  pre- means "before": preschool, prehistoric

Take care with double letters: mis- + spell = misspell,
dis- + satisfied = dissatisfied, un- + necessary = unnecessary.
""")


def us_english():
    ca = "Choose the American English word for the word in red."
    ta = "Write the American English word for the word in red."
    cb = "Choose the British English word for the word in red."
    tb = "Write the British English word for the word in red."
    write("US English 1", 3, [
        sub("We live in", "a flat", "near the station.", "an apartment",
            ["an elevator", "a sidewalk", "a yard"], instr=ca, join=True),
        sub("The children love", "sweets", ".", "candy", ["cookies", "chips", "gum"]),
        sub("Take the", "lift", "to the fourth floor.", "elevator", instr=ta, join=True),
        sub("Stay on the", "pavement", "when you walk to school.", "sidewalk", join=True),
        sub("I need to buy", "petrol", "for the car.", "gas", alts="gasoline"),
        sub("We're going to Spain for our summer", "holiday", ".", "vacation",
            instr=ta, join=True),
        sub("The leaves turn red in", "autumn", ".", "the fall", alts="fall"),
        sub("We ate a bag of", "potato chips", "in the car.", "crisps",
            ["chips", "fries", "biscuits"], instr=cb, join=True),
        sub("The baby needs a clean", "diaper", ".", "nappy", ["dummy", "pram", "cot"]),
        sub("We waited in a long", "line", "for the bus.", "queue", ["row", "tail", "cue"],
            instr=cb),
        sub("I put on my", "pants", "and a clean shirt.", "trousers", instr=tb, join=True),
        sub("Turn off the", "faucet", ", please.", "tap"),
        sub("The", "subway", "is the quickest way around London.", "Underground",
            alts="Tube", instr=tb, join=True),
        sub("He drives a", "truck", "for a living.", "lorry"),
        sub("My", "cell phone", "is ringing.", "mobile", alts="mobile phone", instr=tb,
            join=True),
        sub("Let's meet in the", "parking lot", "after the game.", "car park"),
    ], note="""
BRITISH AND AMERICAN WORDS

British and American people speak the same language, but they
do not always use the same words for the same things.
Here are a few more pairs, British first and American second:

  a chemist's - a drugstore
  a postcode - a zip code
  a motorway - a freeway or a highway
  the garden - the yard
  the bill (in a restaurant) - the check
  a wardrobe - a closet
  a jug - a pitcher

Some words are used in both countries but mean different things.
In Britain the ground floor is the floor at street level, and the
first floor is the one above it. In the USA the floor at street
level is called the first floor.

In this exercise, read the instruction on each page: it tells
you whether to give the American or the British word.
""")

    ch = "Choose the right answer."
    write("US English 2", 8, [
        ask("How do Americans spell the word 'colour'?", "color", ["colur", "coulor"],
            instr=ch, join=True),
        ask("How is 'center' spelt in British English?", "centre", ["center", "sentre"],
            join=True),
        ask("Which is the American spelling?", "traveled", ["travelled"]),
        ask("Which is the usual American spelling?", "organize", ["organise"], instr=ch,
            join=True),
        ask("In Britain you can pay by cheque. How do Americans spell it?", "check",
            ["cheque", "chek"], join=True),
        ask("What is a TV 'programme' in American spelling?", "program",
            ["programm", "programe"]),
        ask("How do Americans spell 'tyre'?", "tire", ["tier", "tyer"], instr=ch, join=True),
        ask("Americans write 'theater'. What do the British write?", "theatre",
            ["theater", "theatr"]),
        ask("How do Americans spell 'jewellery'?", "jewelry", ["jewellery", "jewlery"],
            instr=ch, join=True),
        ask("What is an 'aeroplane' in American English?", "an airplane",
            ["an aeroplain", "an airoplane"]),
        ask("British children say 'Mum'. What do American children say?", "Mom",
            ["Mam", "Mummy"], instr=ch, join=True),
        ask("Americans study 'math'. What do British students study?", "maths",
            ["math", "mathes"]),
        ask("Which sentence is in American English?", "I practiced every day.",
            ["I practised every day."], instr=ch, join=True),
        ask("Which word is spelt the British way?", "defence", ["defense"], join=True),
        ask("'Pajamas' is American. How is it spelt in Britain?", "pyjamas",
            ["pajamas", "pijamas"]),
        ask("How do Americans usually spell 'catalogue'?", "catalog", ["katalog", "catalogg"],
            instr=ch, join=True),
        ask("Which is the American spelling?", "a driver's license",
            ["a driver's licence"]),
    ], note="""
BRITISH AND AMERICAN SPELLING

Many words are spelt a little differently in the USA.
The British spelling comes first here, the American second.

  "our" becomes "or": humour - humor, neighbour - neighbor
  "re" becomes "er": litre - liter, fibre - fiber
  a double l often becomes one l before an ending:
      cancelled - canceled, modelling - modeling
  c becomes s in some words: offence - offense
  the u and e at the end are dropped: analogue - analog
  s becomes z: analyse - analyze, paralyse - paralyze

Many verbs can end in -ise or -ize in Britain: both are right.
Americans write -ize in most of them: realize, apologize.

In Britain "practice" is the noun and "practise" is the verb.
Americans use "practice" for both. "Licence" and "license"
work the same way: British "licence" is the noun.

Some words change in other ways:
  aluminium - aluminum, plough - plow, sceptical - skeptical
""")


# ---- Spelling ----

def apostrophe():
    i = "Put in the missing apostrophes and take out the wrong ones."
    write("The apostrophe", 7, [
        change("Toms sister is a nurse.", "Tom's sister is a nurse.", instr=i, join=True),
        change("I cant find my keys.", "I can't find my keys.", alts="I cannot find my keys."),
        change("The childrens toys are everywhere.", "The children's toys are everywhere.",
               instr=i, join=True),
        change("We bought six banana's at the market.", "We bought six bananas at the market."),
        change("Its raining again.", "It's raining again.", alts="It is raining again.",
               instr=i, join=True),
        change("My dads car is in the garage.", "My dad's car is in the garage."),
        change("Shes my best friend.", "She's my best friend.", alts="She is my best friend.",
               instr=i, join=True),
        change("Our neighbours have three cat's.", "Our neighbours have three cats."),
        change("We didnt go out last night.", "We didn't go out last night.",
               alts="We did not go out last night.", instr=i, join=True),
        change("The Smiths new car is red.", "The Smiths' new car is red."),
        change("Theyre late again.", "They're late again.", alts="They are late again.",
               instr=i, join=True),
        change("See you at Jacks house tomorrow.", "See you at Jack's house tomorrow."),
        change("The womens team won the cup.", "The women's team won the cup.",
               instr=i, join=True),
        change("Were going to miss the bus!", "We're going to miss the bus!",
               alts="We are going to miss the bus!"),
        change("Lets go for a walk.", "Let's go for a walk.", instr=i),
    ], note="""
THE APOSTROPHE

1. An apostrophe shows that letters are missing (short forms):
     I am - I'm, you have - you've, is not - isn't,
     will not - won't, I would - I'd

2. An apostrophe shows that something belongs to someone:
   - one person or thing: add 's
       my uncle's farm, the cat's bowl, Anna's phone
   - a plural that ends in s: add only the apostrophe
       the teachers' room (the room of the teachers)
       my cousins' flat (two cousins live there)
   - a plural that does not end in s: add 's
       the men's shoes, people's ideas

3. Never use an apostrophe just to make a plural:
     two apples, three pens, some CDs
     (not "two apple's")

Watch out for words that look alike:
  were (past of are) - we're (we are)
  lets (he lets me go) - let's (let us: let's start!)
""")


def there_their():
    i = "Choose the right word."
    write("There, their, etc 1", 0, [
        gap("Is", "there", "a car park near the hotel?", ["their", "they're"], i, join=True),
        gap("The children are playing with", "their", "new puppy.", ["there", "they're"],
            join=True),
        gap("", "They're", "coming to stay with us next week.", ["There", "Their"]),
        gap("I left your bag over", "there", ", by the door.", ["their", "they're"], i,
            join=True),
        gap("My neighbours are selling", "their", "house.", ["there", "they're"], join=True),
        gap("I think", "they're", "from Spain.", ["their", "there"]),
        gap("Are you coming", "to", "the cinema with us?", ["too", "two"], i, join=True),
        gap("This coffee is", "too", "hot to drink.", ["to", "two"], join=True),
        gap("We've got", "two", "cats and a dog.", ["to", "too"]),
        gap("My sister wants to come", "too", ".", ["to", "two"], i, join=True),
        gap("The film starts at half past", "two", ".", ["to", "too"], join=True),
        gap("It's", "too", "late to phone him now.", ["to", "two"]),
        gap("Is this", "your", "coat?", ["you're"], i, join=True),
        gap("", "You're", "very kind. Thank you!", ["Your"], join=True),
        gap("Where", "were", "you last night?", ["wear", "we're"]),
        gap("What are you going to", "wear", "to the party?", ["were", "where"], i, join=True),
        gap("", "Where", "did you buy that hat?", ["Were", "Wear"]),
    ], note="""
WORDS THAT SOUND THE SAME

These words sound the same (or almost the same), but their
spelling and their meaning are different.

THERE: a place, or "there is / there are"
    Put the box down there. There are six eggs in the box.
THEIR: belonging to them
    The Browns love their garden.
THEY'RE: they are
    They're my cousins.

TO: towards a place, or before a verb
    We walked to the river. I want to sleep.
TOO: also, or more than you want
    Can I come too? The music is too loud.
TWO: the number 2
    two sisters, two o'clock

YOUR: belonging to you: Is that your dog?
YOU'RE: you are: You're late!

WHERE: a question about place: Where is my pen?
WERE: past of are: We were at home.
WEAR: put on clothes: I always wear a hat in winter.
""")


def its():
    c = "Choose it's or its."
    t = "Write it's or its."
    write("It's and Its", 0, [
        gap("", "It's", "a lovely day today.", ["Its"], c, join=True),
        gap("The bird is building", "its", "nest.", ["it's"], join=True),
        gap("I like this town, but", "its", "streets are very busy.", ["it's"]),
        gap("", "It's", "been raining all morning.", ["Its"], c, join=True),
        gap("The company has moved", "its", "office to Leeds.", ["it's"], join=True),
        gap("Look at that dog! I think", "it's", "lost.", ["its"]),
        gap("What's the time? I think", "it's", "nearly six.", ["its"], c, join=True),
        gap("The team played well and won", "its", "last match.", ["it's"]),
        typed("The cat is washing", "its", "face.", instr=t, join=True),
        typed("", "It's", "too cold to go swimming.", alts="It is", join=True),
        typed("Every country has", "its", "own flag."),
        typed("Don't touch that plate;", "it's", "very hot!", alts="it is", instr=t, join=True),
        typed("This old chair has lost one of", "its", "legs.", join=True),
        typed("My bike is old, but", "it's", "got a new bell.", alts="it has"),
    ], note="""
IT'S OR ITS?

IT'S is a short form. It means IT IS or IT HAS.
The apostrophe shows that a letter is missing.
    It's cold in here. (It is cold in here.)
    It's stopped snowing. (It has stopped snowing.)

ITS means "belonging to it". It is like his, her and their,
and it has no apostrophe.
    The tree has lost its leaves.
    Our village is famous for its old bridge.

A quick test: say "it is" or "it has" in place of the word.
If the sentence still makes sense, write IT'S.
If it does not, write ITS.
    "The horse hurt its leg." Can you say "it is leg"?
    No, so write its.
    "It's my turn." Can you say "it is my turn"?
    Yes, so write it's.
""")


def silent_first_letter():
    # The caret starts at the beginning of the first answer box of a page,
    # so each page's first sentence begins with the word to mend.
    i = "Put in the silent letter that is missing at the start of a word."
    write("Silent first letter", 7, [
        change("Nock three times and wait for an answer.",
               "Knock three times and wait for an answer.", instr=i, join=True),
        change("Do you no the way to the station?", "Do you know the way to the station?"),
        change("Rite your name at the top of the page.",
               "Write your name at the top of the page.", instr=i, join=True),
        change("She hurt her nee playing football.", "She hurt her knee playing football."),
        change("Nives and forks are in the drawer.", "Knives and forks are in the drawer.",
               instr=i, join=True),
        change("He tied a not in the rope.", "He tied a knot in the rope."),
        change("Rap the present in coloured paper.", "Wrap the present in coloured paper.",
               instr=i, join=True),
        change("Sorry, I dialled the rong number.", "Sorry, I dialled the wrong number."),
        change("Onest people always tell the truth.", "Honest people always tell the truth.",
               instr=i, join=True),
        change("The film lasted two ours.", "The film lasted two hours."),
        change("Nitting is my grandmother's hobby.", "Knitting is my grandmother's hobby.",
               instr=i, join=True),
        change("I fell and hurt my rist.", "I fell and hurt my wrist."),
        change("Neel down and look under the bed.", "Kneel down and look under the bed.",
               instr=i, join=True),
        change("She ate the hole cake by herself.", "She ate the whole cake by herself."),
    ], note="""
SILENT FIRST LETTERS

Some words begin with a letter that we write but do not say.

K before N is silent:
    knight, knuckle, knob
W before R is silent:
    wrestle, wreck, wrinkle
W is silent in a few words that begin with W and H:
    who, whose
H is silent at the start of a few words:
    heir, honour
    Use "an", not "a", before them: an heir, an honour.
G before N is silent:
    gnome, gnaw
P before S is silent in a few long words:
    psychology

Many of these words sound like other words, so be careful:
    knight - night, knew - new, knows - nose, wring - ring
""")


def other_silent_letters():
    def silent(letter):
        return "Click on the word with a silent %s." % letter

    write("Other silent letters 1", 9, [
        pick("I cut my", "thumb", "on a piece of glass.", silent("b")),
        pick("The", "climbers", "reached the top of the mountain.", silent("b")),
        pick("Let's", "walk", "to the park.", silent("l")),
        pick("I only ate", "half", "the pizza.", silent("l")),
        pick("Please", "listen", "to the teacher.", silent("t")),
        pick("The old", "castle", "stands on a hill.", silent("t")),
        pick("They say there is a", "ghost", "in the old mill.", silent("h")),
        pick("The last two lines of her poem", "rhyme", ".", silent("h")),
        pick("Can you", "answer", "my question?", silent("w")),
        pick("", "Two", "boys were playing football.", silent("w")),
        pick("Can you", "guess", "how old I am?", silent("u")),
        pick("Look at that road", "sign", "!", silent("g")),
        pick("We have a test on", "Wednesday", ".", silent("d")),
        pick("They live on a small", "island", ".", silent("s")),
        pick("The leaves fall from the trees in", "autumn", ".", silent("n")),
        pick("I need some", "scissors", "to cut this paper.", silent("c")),
    ], note="""
SILENT LETTERS

Many English words have a letter that we write but do not say.
Here are some common groups:

  B after M, and in a few other words: lamb, tomb, bomb, debt
  L in: talk, chalk, could, would, palm, salmon
  T in: soften, thistle, glisten
  H in: spaghetti, rhubarb, and after W in white and when
  W in: sword
  U in: guard, guest, biscuit
  G before N: design, campaign
  D in: handsome, handkerchief
  S in: aisle
  N after M at the end: hymn, solemn
  C after S: science, scene

A good way to learn them: say the word the way it is spelt
in your head (sword as "s-word"), then say it the right way.
""")

    c = "Choose the right spelling."
    write("Other silent letters 2", 0, [
        gap("I need a new", "comb", "for my hair.", ["com", "coam", "comm"], c, join=True),
        gap("The referee blew his", "whistle", ".", ["wissle", "whisle", "wistle"]),
        gap("I'd like a cheese", "sandwich", ", please.", ["sanwich", "samwich", "sandwitch"],
            c, join=True),
        gap("Write your answers in the second", "column", ".", ["colum", "collum", "colomn"]),
        gap("She plays the", "guitar", "in a band.", ["gitar", "guiter", "gittar"], c,
            join=True),
        gap("Stay", "calm", "and don't shout.", ["carm", "calme", "cam"]),
        gap("Do you speak any", "foreign", "languages?", ["foriegn", "foren", "forein"],
            c, join=True),
        gap("I", "doubt", "that he will come.", ["dout", "doute", "dowt"]),
        gap("Can I have a", "receipt", ", please?", ["reciept", "receit", "recipt"], c,
            join=True),
        gap("You", "should", "always wear a helmet on a bike.", ["shoud", "shold", "shuld"]),
        gap("They are going to", "build", "a new school.", ["bild", "biuld", "buld"], c,
            join=True),
        gap("We always visit my grandparents at", "Christmas", ".",
            ["Chrismas", "Cristmas", "Crismas"]),
        gap("Put the cups back in the", "cupboard", ".", ["cubbord", "cupbord", "cubboard"],
            c, join=True),
        gap("Please", "fasten", "your seat belt.", ["fassen", "fasen", "fastan"]),
        gap("Swimming is good for your", "muscles", ".", ["mussles", "muscels", "musles"], c,
            join=True),
        gap("Their", "daughter", "is at university.", ["dauter", "doughter", "daugther"]),
    ], note="""
SPELLING WORDS WITH SILENT LETTERS

You cannot hear a silent letter, so you have to learn how the
word looks. These tips can help.

Learn words in families: they keep the same silent letter.
    lamb, climb, tomb, thumb (b after m)
    listen, castle, glisten (t after s)
    half, walk, talk, chalk (l before f or k)
    night, light, eight, caught (silent g and h)

Words made from the same word keep the silent letter too:
    climb, climber, climbing
    half, halves
    sign, signpost

Say the word to yourself the way it is written:
    "is-land", "s-word"

Write a hard word three times and then check it in a dictionary.
""")


# ---- Word order ----

WORD_ORDER_INSTRUCTION = "Put the words in the right order to make a sentence."


def word_order():
    write("Word order 1", 6, [
        line("My brother plays football every Saturday.", instr=WORD_ORDER_INSTRUCTION),
        line("Tom and Anna are my best friends.", alts="Anna and Tom are my best friends."),
        line("She is reading a book in the garden.",
             alts="She is in the garden reading a book."),
        line("I met Sarah in London last year.", alts="I met Sarah last year in London."),
        line("Where do your grandparents live?"),
        line("He never drinks coffee in the evening."),
        line("I go swimming on Mondays and Fridays.",
             alts="I go swimming on Fridays and Mondays."),
        line("There is a big tree in our garden."),
        line("Can you open the window?"),
        line("We usually have lunch at one o'clock."),
        line("My cat likes sleeping on the sofa."),
    ], note="""
WORD ORDER

An English sentence usually goes in this order:

    WHO - DOES WHAT - TO WHAT - WHERE - WHEN
    The children - ate - their sandwiches - on the beach - at noon.

The verb comes straight after the subject, and the object comes
straight after the verb:
    Lisa speaks Italian. (not "Lisa Italian speaks")

Put the place before the time:
    We played cards at home yesterday.

Words like always, usually, often and never go before the main
verb, but after am, is and are:
    Dad always cooks on Sundays.
    The shop is never open on Mondays.

In a question the verb (or do, does, can ...) comes before
the subject:
    Does your sister like cats?

Look at the capital letter: the word with a capital letter
usually starts the sentence (but names and I have one too).
""")


def word_order_2():
    i = WORD_ORDER_INSTRUCTION
    write("Word order 2", 6, [
        line("She always goes to bed at ten o'clock.", instr=i),
        line("We are never late for school."),
        line("My grandmother gave me a lovely present."),
        line("He bought a new red bike last week."),
        line("They have lived in this town for ten years.",
             alts="They have lived for ten years in this town."),
        line("I can speak English quite well."),
        line("Please put the milk in the fridge."),
        line("We go to the beach every summer."),
        line("The little girl was too tired to walk."),
        line("There are two bottles of water in my bag."),
        line("I sent my aunt a postcard yesterday."),
        line("The water is warm enough for swimming."),
        line("My father drives to work every day."),
        line("They live in a beautiful old house near the river.",
             alts="They live near the river in a beautiful old house."),
        line("She speaks French and German very well.",
             alts="She speaks German and French very well."),
    ], note="""
WORD ORDER IN LONGER SENTENCES

Subject, verb, object: the object does not go before the verb.
    Ben plays the piano very well.
    (not "Ben very well plays the piano")

Two objects: person first, then thing, with no word between:
    Can you pass me the salt?
    Dad read the children a story.

Adjectives come before the noun. Opinion words (nice, ugly)
come before size and age, and colour comes after them:
    a nice little cottage, an ugly old blue van

Too comes before an adjective; enough comes after it:
    The box is too heavy. The box isn't light enough.

Place comes before time:
    I waited at the bus stop for an hour.

Always, never and often come before the main verb,
but after am, is, are, was and were:
    Kate often walks to work. Kate is often tired.
""")


def word_order_questions():
    i = "Put the words in the right order to make a question."
    write("Word order - questions", 6, [
        line("Where does your sister work?", instr=i),
        line("What time did you get up this morning?"),
        line("How often do you play tennis?"),
        line("Are you coming to my party?"),
        line("Can you help me with my homework?"),
        line("Who is your favourite singer?"),
        line("Why were you late for school?"),
        line("What kind of music do you like?"),
        line("Have you ever been to Scotland?"),
        line("How many people live in your house?"),
        line("Who are you talking to?"),
        line("Did your parents enjoy their holiday?"),
        line("Which bus goes to the city centre?"),
        line("Is there a bank near here?"),
        line("Whose coat is this?", alts="Whose is this coat?"),
        line("What does this word mean?"),
    ], note="""
WORD ORDER IN QUESTIONS

In most questions a helping verb comes before the subject:
    Is Paul at home?
    Can your brother drive?
    Have they finished?

In the present simple and the past simple we use do, does
or did, and the main verb goes back to its base form:
    Do you like tea?
    Where does Amy live? (not "Where lives Amy?")
    When did the match start? (not "When started the match?")

Question words (what, where, when, why, how, who, which,
whose) come first:
    QUESTION WORD - HELPING VERB - SUBJECT - MAIN VERB ...
    What - are - you - doing?

Some question words come with a noun or another word:
    What colour is your car? How much does it cost?

When who or what is the subject, there is no do or does:
    Who wants an ice cream? What happened?

A preposition often goes at the end of the question:
    What are you looking at?
""")


def word_order_negative():
    i = "Put the words in the right order to make a negative sentence."
    write("Word order - negative", 6, [
        line("My brother doesn't like fish.", instr=i),
        line("We didn't watch television last night."),
        line("I'm not going to school tomorrow."),
        line("She can't swim very well."),
        line("They haven't finished their homework yet.",
             alts="They haven't yet finished their homework."),
        line("Tom isn't at home at the moment."),
        line("I don't often eat meat.", alts="I don't eat meat often.*I often don't eat meat."),
        line("You mustn't park your car here."),
        line("There aren't any eggs in the fridge."),
        line("He never goes to bed before midnight."),
        line("The shops don't open on Sundays."),
        line("We won't be late for the film."),
        line("My parents weren't very happy about it."),
        line("I didn't see anybody in the street."),
    ], note="""
WORD ORDER IN NEGATIVE SENTENCES

NOT, or its short form, comes after the helping verb:
    Sam is not hungry. Sam isn't hungry.
    I can't come. They haven't eaten.
    It won't rain tomorrow.

In the present simple and the past simple we use don't,
doesn't or didn't before the base form of the verb:
    I don't know. She doesn't eat eggs.
    We didn't go out. (not "We went not out")

Any, anybody and anything often come after a negative verb:
    I haven't got any money. She didn't say anything.

Never goes before the main verb, and the verb stays positive:
    My dad never wears a tie. (not "doesn't never")

Often and always come after don't or doesn't:
    Lucy doesn't always walk to school.
""")


# ---- Sentence order ----

SENTENCE_ORDER_INSTRUCTION = "Put the sentences in the right order."

HOW_TO_ORDER = """
How to find the order:

- Look for the beginning. The first line usually gives a name,
  a place or a time, and it does not begin with he, she or then.
- Words like he, she, it and they point back to someone or
  something in an earlier line.
- Time words show what comes next: first, then, next,
  after that, later, in the end, finally.
- Linking words join a line to the one before it: but, so,
  however, because.
- Read the whole text again at the end. Does it make sense?
"""


def sentence_order_note(title, tip):
    return title + "\n" + HOW_TO_ORDER + "\n" + tip.strip("\n") + "\n"


def sentence_order():
    write("Sentence order 1", 5, [
        line("Last Saturday Maria got up early.", instr=SENTENCE_ORDER_INSTRUCTION),
        line("She had a quick breakfast and put on her coat."),
        line("Then she walked to the bus stop."),
        line("The bus was late, so she waited for twenty minutes."),
        line("At last it came and she got on."),
        line("She arrived at the market at ten o'clock."),
        line("There she bought some apples, some bread and some cheese."),
        line("In the afternoon she shared the food with her friends."),
    ], note=sentence_order_note("SENTENCE ORDER: A STORY", """
Example: "Paul missed the train. So he took a taxi."
"So" shows that taking the taxi came after missing the train.
"""))


def sentence_order_2_to_6():
    i = SENTENCE_ORDER_INSTRUCTION
    write("Sentence order 2", 5, [
        line("On Sunday morning Ben took his dog, Rex, to the park.", instr=i),
        line("He threw a ball, and Rex ran after it."),
        line("The ball landed behind some trees, and Rex disappeared."),
        line("Ben waited for a few minutes, but Rex didn't come back."),
        line("So he looked everywhere and called Rex again and again."),
        line("After an hour he went home, very sad."),
        line("When he opened the front door, he got a big surprise."),
        line("Rex was sitting in the kitchen, eating his dinner!"),
    ], note=sentence_order_note("SENTENCE ORDER: A SHORT STORY", """
Example: "Kate lost her purse. She looked for it under the bed."
"She" is Kate, and "it" is the purse, so the lines go in
that order.
"""))

    write("Sentence order 3", 5, [
        line("Pancakes are easy to make, and you only need a few things.", instr=i),
        line("First, put a cup of flour and a pinch of salt into a bowl."),
        line("Next, break two eggs into the flour and add a little milk."),
        line("Mix them well, then slowly add the rest of the milk."),
        line("When the mixture is smooth, heat some oil in a frying pan."),
        line("Pour a little of the mixture into the hot pan."),
        line("After a minute, turn the pancake over to cook the other side."),
        line("Finally, put it on a plate and eat it with lemon and sugar."),
    ], note=sentence_order_note("SENTENCE ORDER: INSTRUCTIONS", """
Instructions and recipes tell you what to do step by step.
Words like first, next, then, when ... and finally show the
order of the steps. Think about what you must do before
you can do the next thing: you cannot eat a cake before
you bake it!
"""))

    write("Sentence order 4", 5, [
        line("Dear Grandma,", instr=i),
        line("Thank you very much for the birthday money you sent me."),
        line("I used it to buy a new pair of football boots."),
        line("I wore them for the first time on Saturday, at our big match."),
        line("We were losing 1-0 until five minutes before the end."),
        line("Then I scored a goal with my new left boot!"),
        line("The match finished 1-1, and everyone was very happy."),
        line("Thanks again for the present. I hope to see you soon."),
        line("Love from Jack"),
    ], note=sentence_order_note("SENTENCE ORDER: A LETTER", """
A letter or an email starts with a greeting (Dear Tom, Hi Sue)
and ends with a few friendly words and the writer's name
(Best wishes, Love from ...). The reason for writing usually
comes near the start.
"""))

    write("Sentence order 5", 5, [
        line("Last summer Emma decided to visit her cousin in York.", instr=i),
        line("She bought a train ticket online and packed a small bag."),
        line("On the day of the journey, she got to the station early."),
        line("There were two trains waiting at platform four."),
        line("Emma got on the first one and found a seat by the window."),
        line("Soon she fell asleep, because she was very tired."),
        line("When she woke up, the train was in a station she didn't know."),
        line("A kind woman told her that she was in Bristol, not York!"),
        line("Emma had to wait two hours for a train to York."),
        line("In the end she reached her cousin's house just before midnight."),
    ], note=sentence_order_note("SENTENCE ORDER: A LONGER STORY", """
Words like "it", "there" and "the other one" point back to
something in an earlier line: "We found a small cafe. There we
had lunch." You must know about the cafe before you read "there".
"""))

    write("Sentence order 6", 5, [
        line("Maya Patel grew up in a small town in the north of England.", instr=i),
        line("As a child, she spent most of her free time drawing animals."),
        line("Her parents could not pay for lessons, so she taught herself."),
        line("At sixteen she entered a national art competition."),
        line("Although she did not win, one of the judges noticed her work."),
        line("He offered her a place on a summer course at his art school."),
        line("There she learnt to paint with oils for the first time."),
        line("After finishing school, she went on to study art at university."),
        line("However, life as a young artist was hard, and she earned little."),
        line("For years she worked in a shop by day and painted at night."),
        line("Then, at the age of thirty, she held her first show in London."),
        line("Today her animal paintings hang in galleries around the world."),
    ], note=sentence_order_note("SENTENCE ORDER: THE STORY OF A LIFE", """
The story of a person's life usually follows the years: first
childhood, then school, then work. Look for ages and times:
as a child, at sixteen, after school, later, today.
Although and however show a change: something did not go
the way you might expect.
"""))


# ---- Gap-fill ----

GAP_TIPS = """
Read the whole sentence before you fill the gap, and look at
the words just before and after it.
- Time words tell you the tense: yesterday, last week and ago
  go with the past simple; now and at the moment with the
  present continuous.
- A word in brackets is the base form: use the right form of it.
- Check the small words too: a, an, the, some, any, in, on, at.
"""


def gap_fill():
    g = "Fill in the gaps. Use the right form of the word in brackets."
    c = "Choose the right word for each gap."
    m = "Choose a word, or write the right form of the word in brackets."
    write("Gap-fill 1", 0, [
        typed("Last Monday Sam", "started", "a new job in a hotel.", hint="start", instr=g),
        gap("He got up", "at", "six o'clock and caught the bus.", ["on", "in"], c, join=True),
        gap("He felt", "nervous", "because he didn't know anyone.",
            ["nervously", "boring", "nerves"], join=True),
        gap("The manager was a kind woman", "who", "showed him round.", ["which", "what"]),
        gap("Sam had to carry the guests'", "luggage", "to their rooms.",
            ["luggages", "a luggage"], m, join=True),
        typed("Some of the cases were", "heavier", "than he expected.", hint="heavy", join=True),
        gap("At lunchtime he ate", "some", "soup in the kitchen.", ["any", "a"]),
        typed("In the afternoon it was quiet, so he", "helped", "the cook.", hint="help",
              instr=m, join=True),
        gap("By six o'clock he was", "tired", "but happy.", ["tiring", "tire"], join=True),
        typed("When he got home, he", "told", "his mum all about it.", hint="tell"),
        gap("She asked him", "if", "he liked the job.", ["that", "what"], c, join=True),
        gap("He said he couldn't wait", "to", "go back the next day.", ["for", "of"]),
    ], note="""
GAP-FILL: A STORY

The sentences of this exercise tell one story, so read them in
order. The story happened in the past, so most verbs will be in
the past simple: work - worked, go - went, have - had.
""" + GAP_TIPS)

    write("Gap-fill 2", 0, [
        gap("I've lived in this town", "since", "I was a child.", ["for", "from", "ago"], m,
            join=True),
        typed("My sister is", "taller", "than me.", hint="tall", join=True),
        gap("Would you like", "a", "cup of tea?", ["an", "some"]),
        typed("Look! It's", "raining", "again.", hint="rain", instr=m, join=True),
        gap("How", "much", "sugar do you take?", ["many", "lot"], join=True),
        gap("She's very good", "at", "maths.", ["in", "on", "for"]),
        typed("I", "went", "to the dentist yesterday.", hint="go", instr=m, join=True),
        gap("This is the", "best", "pizza I've ever eaten!", ["better", "good", "most good"],
            join=True),
        gap("If it snows this weekend, we", "will", "build a snowman.", ["would", "are"]),
        gap("There isn't", "any", "bread left.", ["some", "no"], m, join=True),
        typed("I", "phoned", "you three times last night.", hint="phone", join=True),
        gap("I'm looking", "for", "my glasses. Have you seen them?", ["after", "at"]),
        gap("He drives very", "carefully", ".", ["careful", "care"], m, join=True),
        typed("We", "were", "at the cinema when you called.", hint="be"),
    ], note="""
GAP-FILL: MIXED SENTENCES

Each sentence tests something different: a tense, a preposition,
a comparison, much or many, some or any.
""" + GAP_TIPS + """
Remember:
- since + a point in time (since 2010); for + a length of time
  (for three years)
- much + things you cannot count; many + plural nouns
- interested in, afraid of, proud of
""")

    write("Gap-fill 3", 0, [
        typed("Hi Lucy! We", "arrived", "in Edinburgh yesterday.", hint="arrive", instr=g),
        gap("The train journey was long, but very", "comfortable", ".",
            ["comfortably", "comfort"], m, join=True),
        typed("While we", "were walking", "to the hotel, it began to rain.", hint="walk",
              alts="walked", join=True),
        gap("Our hotel is", "opposite", "the castle.", ["in front", "against", "across"]),
        gap("We have already", "seen", "two museums and a gallery.", ["saw", "see", "seeing"],
            c, join=True),
        gap("Everything here is", "more expensive", "than at home.",
            ["expensiver", "most expensive", "more expensiver"]),
        gap("Tomorrow we're going", "to climb", "the hill behind the city.",
            ["climbing", "climb", "for climbing"], instr=c),
        typed("I", "have bought", "you a present!", hint="buy", alts="bought",
              instr=m, join=True),
        gap("It's a warm hat,", "so", "you won't be cold this winter.", ["because", "but", "if"],
            join=True),
        typed("If the weather", "is", "good, we'll go on a boat trip.", hint="be"),
        gap("Mum is looking forward", "to", "seeing you next week.", ["for", "at"], c,
            join=True),
        gap("I", "will phone", "you as soon as we get home.", ["phone", "am phoning", "phoned"],
            join=True),
        gap("See you", "on", "Tuesday!", ["in", "at"]),
    ], note="""
GAP-FILL: AN EMAIL FROM A HOLIDAY

The sentences make one email, written by someone on holiday.
Some things have already happened, some are happening now and
some are plans for the future, so think about the time of each
sentence before you choose the verb.
""" + GAP_TIPS + """
Remember:
- While + past continuous for a longer action:
  While I was cooking, the phone rang.
- going to + base form for a plan: We're going to paint the flat.
""")


def build():
    young_animals()
    prefixes()
    us_english()
    apostrophe()
    there_their()
    its()
    silent_first_letter()
    other_silent_letters()
    word_order()
    word_order_2()
    word_order_questions()
    word_order_negative()
    sentence_order()
    sentence_order_2_to_6()
    gap_fill()
