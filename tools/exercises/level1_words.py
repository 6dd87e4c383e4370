"""Language Level 1, Other words."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


# ---- Adjectives ----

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
a place or a thing). It tells us what the noun is like: its colour,
its size, its shape, its age, or how it feels or tastes.

An adjective can stand before its noun:
    Kind people help others.
    Maria has a green umbrella.

or after verbs such as be, look, seem, feel, taste and sound:
    Ben is hungry.
    This soup tastes salty.

An adjective has the same form for one thing and for many:
    one big box, three big boxes (big stays the same)

Words such as very, quite and really often come before an
adjective. They are not adjectives: they are adverbs.
    The film was really good.

Tip: find the noun first, then ask "What is it like?"
""")


def find_adjective_2():
    i = "Click on the adjective."
    write("Find the adjective 2", 9, [
        pick("Grandma knits", "warm", "jumpers for us.", i),
        pick("Owls are", "clever", "birds.", i),
        pick("Sam has", "curly", "hair.", i),
        pick("Ice feels", "cold", ".", i),
        pick("Dad makes", "excellent", "pancakes.", i),
        pick("Puppies are", "cute", ".", i),
        pick("", "Brave", "firefighters saved everybody.", i),
        pick("Mum likes", "sweet", "tea.", i),
        pick("Giraffes have", "long", "necks.", i),
        pick("Lisa looks", "sleepy", "today.", i),
        pick("Why is Max so", "angry", "?", i),
        pick("Rain makes everything", "wet", ".", i),
        pick("Sharks have", "sharp", "teeth.", i),
    ], note="""
FINDING THE ADJECTIVE

An adjective tells us more about a noun. To find it, first find the
noun, then ask "What kind?" or "What is it like?"

    Jack lives in an old house.
    What kind of house? An old one. So "old" is the adjective.

The adjective often comes just before the noun:
    a busy street, round glasses, yellow flowers

It can also come after be, look, feel, seem, smell or taste.
Then the noun is usually at the start of the sentence:
    The streets look busy.
    These flowers smell lovely.

Adjectives can describe:
    colour: pink, brown
    size and shape: tiny, huge, round
    age: young, old
    feelings: happy, sad, bored

Small words such as a, an and the also come before nouns. They are
articles, not describing words. And words such as slowly and
loudly are adverbs: they describe a verb, not a noun.
""")


def ordinal_numbers():
    c = "Choose the right ordinal number."
    t = "Write the ordinal number in words."
    write("Ordinal numbers", 0, [
        gap("Our house is the", "fourth", "one on the left.", ["forth", "four"], c, join=True),
        gap("Tom is nineteen today. It's his", "nineteenth", "birthday.",
            ["ninteenth", "nineteen", "ninetieth"]),
        typed("Valentine's Day is on the", "fourteenth", "of February.", hint="14", instr=t,
              join=True),
        typed("New Year's Eve is on the", "thirty-first", "of December.", alts="thirty first",
              hint="31"),
        gap("We live in the", "twenty-first", "century.", ["twenty-one", "twentieth", "twenty-oneth"],
            c, join=True),
        gap("I've been here ten times before. This is my", "eleventh", "visit.",
            ["eleven", "tenth"]),
        typed("It's Mum's", "fortieth", "birthday next week.", hint="40", instr=t, join=True),
        typed("Grandad is 100 today! It's his", "hundredth", "birthday.", alts="one hundredth"),
        gap("The letter H is the", "eighth", "letter of the alphabet.", ["eightth", "eight", "eighteenth"],
            c),
        typed("December is the", "twelfth", "month of the year.", hint="12", instr=t, join=True),
        typed("My birthday is on the", "twenty-second", "of June.", alts="twenty second", hint="22",
              join=True),
        typed("Our hotel room is on the", "fifteenth", "floor.", hint="15"),
    ], note="""
ORDINAL NUMBERS

Ordinal numbers tell us the order of things: who comes first in a
race, which floor we live on, or the date.

The first three are special:
    one - first, two - second, three - third

Most others are made like this:
    six - sixth, seven - seventh, ten - tenth, seventeen - seventeenth

Watch the spelling of these:
    five - fifth, nine - ninth (no e)
Twelve changes like five, and eight adds only an h.

Numbers that end in y change like this:
    twenty - twentieth, sixty - sixtieth

In a long number only the last word changes:
    thirty-three - thirty-third, fifty-six - fifty-sixth
    a hundred and one - a hundred and first

We usually put "the" before an ordinal number:
    My cousin was born on the sixth of May.
    Take the third road on the right.
""")


def possessive_adjectives():
    c = "Choose the right possessive adjective."
    t = "Write the possessive adjective for the word in brackets."
    write("Possessive adjectives", 0, [
        typed("I often phone", "my", "grandma.", hint="I", instr=t, join=True),
        typed("Ben and Ella ride", "their", "bikes to school.", hint="they"),
        gap("Sophie is eight.", "Her", "brother is ten.", ["His", "She", "Hers"], c, join=True),
        gap("Look at that bird! Is", "its", "wing broken?", ["it's", "his", "it"]),
        typed("We are proud of", "our", "school.", hint="we", instr=t, join=True),
        typed("Excuse me, is this", "your", "umbrella?", hint="you"),
        gap("Mr Patel is a teacher.", "His", "wife is a nurse.", ["Her", "He's", "Him"], c, join=True),
        gap("My parents sold", "their", "old car.", ["there", "they're", "theirs"]),
        typed("Alice can't find", "her", "keys.", hint="she", instr=t, join=True),
        typed("Paul hurt", "his", "back at the gym.", hint="he"),
        gap("The tree has lost all", "its", "leaves.", ["it's", "their", "his"], c, join=True),
        gap("Do you and Leo like", "your", "new school?", ["you're", "yours", "you"]),
    ], note="""
POSSESSIVE ADJECTIVES

A possessive adjective tells us who something belongs to. It always
stands before a noun.

    I - my, you - your, he - his, she - her,
    it - its, we - our, they - their

    I have a bike. My bike is blue.
    We love our teacher.
    The twins are washing their dog.

Choose the word for the owner, not for the thing:
    Jack and his sister (Jack is the owner, so "his")
    Kate and her brother (Kate is the owner, so "her")

Your is for one person and for more than one:
    Children, please open your books.

Be careful:
    its = belonging to it: The bird is building its nest.
    it's = it is: It's very cold today.
    their = belonging to them; there = in that place;
    they're = they are.

We never use a, an or the with a possessive adjective:
    my friend (not "the my friend")
""")


# ---- Articles ----

def a_or_an_1():
    c = "Choose a or an."
    t = "Write a or an."
    write("A or An 1", 0, [
        gap("I eat", "an", "apple every day.", ["a"], c, join=True),
        gap("My brother has", "a", "cat.", ["an"]),
        gap("Is there", "an", "egg in the fridge?", ["a"], c, join=True),
        gap("She wants", "a", "new phone.", ["an"]),
        gap("We saw", "an", "elephant at the zoo.", ["a"], c, join=True),
        gap("Can I have", "a", "banana, please?", ["an"]),
        gap("Take", "an", "umbrella with you.", ["a"], c, join=True),
        gap("There is", "a", "bus stop near my house.", ["an"]),
        typed("Would you like", "an", "ice cream?", instr=t, join=True),
        typed("This is", "an", "easy question.", join=True),
        typed("Dad drinks", "a", "cup of tea every morning."),
        typed("I've got", "an", "orange in my bag.", instr=t, join=True),
        typed("My uncle has", "a", "farm in Wales.", join=True),
        typed("My aunt is", "an", "artist."),
    ], note="""
A OR AN?

We use a or an before one person, animal or thing.

Use A before a word that begins with a consonant sound:
    a dog, a table, a pencil, a room

Use AN before a word that begins with a vowel sound
(the letters a, e, i, o, u):
    an ant, an insect, an onion, an island

Look at the word just after a or an. When an adjective comes
before the noun, the adjective decides:
    an old bike, but a small ant
    a cold drink, but an icy drink

We do not use a or an with more than one thing:
    a pen, but two pens (not "a pens")
""")


def a_or_an_2():
    i = "Correct the mistake with a or an."
    write("A or An 2", 7, [
        change("We waited for a hour.", "We waited for an hour.", instr=i, join=True),
        change("My sister goes to an university in York.", "My sister goes to a university in York.",
               join=True),
        change("He is a honest man.", "He is an honest man.", alts="He's an honest man."),
        change("Children at my school wear an uniform.", "Children at my school wear a uniform.",
               instr=i, join=True),
        change("There's a orange car outside.", "There's an orange car outside.",
               alts="There is an orange car outside.", join=True),
        change("I had an big breakfast today.", "I had a big breakfast today."),
        change("Is there an hospital near here?", "Is there a hospital near here?", instr=i,
               join=True),
        change("She bought a expensive dress.", "She bought an expensive dress.", join=True),
        change("I'd like an one-way ticket to Bath.", "I'd like a one-way ticket to Bath.",
               alts="I would like a one-way ticket to Bath."),
        change("It was a unusual day.", "It was an unusual day.", instr=i, join=True),
        change("He has an European passport.", "He has a European passport.", join=True),
        change("That's a interesting idea.", "That's an interesting idea.",
               alts="That is an interesting idea."),
        change("Can you lend me an euro?", "Can you lend me a euro?", instr=i),
    ], note="""
A OR AN: LISTEN TO THE SOUND

The rule for a and an is about the first SOUND of the next word,
not the first letter. Say the word aloud before you choose.

Silent h: some words begin with an h that we do not say. They begin
with a vowel sound, so they take AN:
    an honour (we do not say the h)
But when we say the h, use A:
    a house, a horse, a holiday

U and EU that sound like "you" begin with a consonant sound,
so they take A:
    a unit, a user, a useful tip
But when u sounds like the u in "up", use AN:
    an ugly hat, an uncle

O that sounds like "w" (as in "one") takes A:
    a one-pound coin

Letters said as letters: M is said "em", so
    an MP, but a BBC programme

Remember, the next word decides, even when it is an adjective:
    an empty box, a full box
""")


def the_or_a_1():
    c = "Choose a or the."
    write("The or A 1", 0, [
        gap("There is", "a", "spider in the bath!", ["the"], c, join=True),
        gap("I can see", "the", "moon from my window.", ["a"]),
        gap("My mum works as", "a", "nurse.", ["the"], c, join=True),
        gap("I made a cake and a pie.", "The", "cake was better.", ["A"]),
        gap("Tom has", "a", "sister and two brothers.", ["the"], c, join=True),
        gap("Please close", "the", "door when you leave.", ["a"]),
        gap("Have you got", "a", "pen I can borrow?", ["the"], c, join=True),
        gap("", "The", "sun is very hot today.", ["A"]),
        gap("What", "a", "lovely day!", ["the"], c, join=True),
        gap("I met", "a", "man at the bus stop. The man was very kind.", ["the"]),
        gap("Who is", "the", "girl in the red coat?", ["a"], c, join=True),
        gap("I go swimming twice", "a", "week.", ["the"]),
        gap("Can you turn on", "the", "radio, please?", ["a"], c, join=True),
        gap("Paris is", "the", "capital of France.", ["a"]),
    ], note="""
A OR THE?

Use A (or AN) when we talk about one person or thing, but we do
not say which one. It is one of many, or we talk about it for the
first time:
    Sam has a rabbit.
    There's a bird on the roof.
    My uncle is a dentist.

Use THE when we know which one:
    - we have talked about it before:
      Sam has a rabbit. The rabbit lives in the garden.
    - there is only one:
      the sky, the world, the North Pole
    - it is clear which one we mean:
      Where is the teacher? (our teacher)
      Can you open the window? (there is one window here)

We also say a with times: once a month, three times a day.

And we say "What a ..." about one thing:
    What a funny dog!
""")


def the_or_a_2():
    t = "Write a, an or the."
    write("The or A 2", 0, [
        typed("Is there", "a", "chemist near here?", instr=t, join=True),
        typed("Her brother wants to be", "an", "astronaut.", join=True),
        typed("Can you pass me", "the", "salt, please?"),
        typed("Mount Everest is", "the", "highest mountain in the world.", instr=t, join=True),
        typed("Jo has a cat and a dog.", "The", "dog is called Bruno.", join=True),
        typed("I waited half", "an", "hour for the bus."),
        typed("It was such", "a", "nice day.", instr=t, join=True),
        typed("Is there", "an", "airport in your city?", join=True),
        typed("We swam in", "the", "sea every day."),
        typed("My sister plays", "the", "violin.", instr=t, join=True),
        typed("What", "an", "amazing view!", join=True),
        typed("Who was", "the", "first person to arrive?"),
        typed("I read", "a", "lot of books in the summer.", instr=t),
    ], note="""
A, AN OR THE?

A and AN mean "one", but not a special one:
    I'd like a sandwich. (any sandwich)
    She is an engineer.
Use AN before a vowel sound: an aunt, an egg.

THE means that we know which one. Use it:
    - for a thing we have talked about before:
      I bought a hat and a scarf. The scarf was cheap.
    - for something there is only one of:
      the world, the Earth, the internet
    - with words like best, biggest, last, same and only:
      the best film, the last bus, the same colour
    - with musical instruments:
      He plays the guitar.
""")


def the_or_a_3():
    i = "Choose the right sentence."
    write("The or A 3", 8, [
        ask("There is only one door in the room. What do you say?",
            "Can you shut the door, please?", ["Can you shut a door, please?"], i, join=True),
        ask("You tell a friend about your father's job.", "My dad is a farmer.",
            ["My dad is the farmer.", "My dad is farmer."]),
        ask("Which sentence is right?", "The moon goes round the Earth.",
            ["A moon goes round the Earth.", "The moon goes round a Earth."], i, join=True),
        ask("Which sentence is right?", "I have a brother and a sister.",
            ["I have the brother and the sister.", "I have brother and sister."]),
        ask("You love your neighbour's garden. What do you say?", "What a beautiful garden!",
            ["What the beautiful garden!", "What beautiful garden!"], i, join=True),
        ask("Which sentence is right?", "Ann is the tallest girl in our class.",
            ["Ann is a tallest girl in our class.", "Ann is tallest girl in our class."]),
        ask("Which two sentences go together?", "I saw a film. The film was funny.",
            ["I saw the film. A film was funny.", "I saw a film. A film was funny."], i,
            join=True),
        ask("You want the butter on the table. What do you say?",
            "Could you pass the butter, please?", ["Could you pass a butter, please?"]),
        ask("Which sentence is right?", "I go to the gym once a week.",
            ["I go to the gym once the week.", "I go to the gym once an week."], i, join=True),
        ask("Which sentence is right?", "There's a new girl in our class.",
            ["There's new girl in our class.", "There's an new girl in our class."]),
        ask("You are looking up at the sky. What do you say?", "The sky is very blue today.",
            ["A sky is very blue today.", "Sky is very blue today."], i, join=True),
        ask("You are thirsty. What do you say?", "Can I have a glass of water?",
            ["Can I have glass of water?", "Can I have an glass of water?"]),
    ], note="""
A, AN OR THE: A SUMMARY

A or AN: one thing or person, but not a special one.
    - when we talk about it for the first time:
      We found a wallet in the street.
    - with jobs:
      Her uncle is a pilot.
    - after "What" when we are surprised: What a big cake!

THE: we know which one.
    - we have talked about it before:
      We found a wallet. The wallet was full of photos.
    - there is only one: the world, the internet
    - with best, biggest, oldest and so on:
      the oldest house in the village
    - the place or thing is clear to everybody there:
      Turn off the lights, please. (the lights in this room)

We need a, an or the before one thing that we can count.
    I've got a ticket. (not "I've got ticket.")
""")


def the_or_a_4():
    i = "Correct the mistake with a, an or the."
    write("The or A 4", 7, [
        change("I saw a film on Sunday. A film was about a dog.",
               "I saw a film on Sunday. The film was about a dog.",
               alts="I saw a film on Sunday. It was about a dog.", instr=i, join=True),
        change("My sister is teacher in a primary school.",
               "My sister is a teacher in a primary school.", join=True),
        change("We went to the beach and swam in a sea.", "We went to the beach and swam in the sea."),
        change("I go to work by a bus.", "I go to work by bus.", alts="I go to work on the bus.",
               instr=i, join=True),
        change("She is best player in the team.", "She is the best player in the team.",
               alts="She's the best player in the team.", join=True),
        change("Is there the post office near here?", "Is there a post office near here?"),
        change("I'd like a orange juice, please.", "I'd like an orange juice, please.",
               alts="I would like an orange juice, please.", instr=i, join=True),
        change("My dad drives taxi.", "My dad drives a taxi.", join=True),
        change("We went on holiday to the France.", "We went on holiday to France."),
        change("Tom is a only child.", "Tom is an only child.", instr=i, join=True),
        change("Mrs Ross is a oldest teacher at our school.",
               "Mrs Ross is the oldest teacher at our school.", join=True),
        change("I haven't got umbrella.", "I haven't got an umbrella.",
               alts="I have not got an umbrella."),
    ], note="""
A, AN, THE OR NO ARTICLE?

One thing that we can count needs a, an or the in front of it:
    She has a cold. My cousin is a vet. (not "My cousin is vet.")

A before a consonant sound, AN before a vowel sound:
    a kitten, an idea, an easy test, a useful book

THE when we know which one: something we have talked about,
something there is only one of, or the first, last, best:
    I bought a lamp and a rug. The lamp was cheap.
    the Earth, the internet, the last train, the worst day

NO ARTICLE:
    - with most countries, towns and people's names:
      She lives in Spain. He was born in Glasgow.
      (but the UK, the USA)
    - with by and a kind of transport:
      by car, by train, by plane
    - in some fixed phrases:
      at home, at night, go to bed, have lunch
    - with plural nouns and words like milk and music
      when we mean all of them:
      Cats like fish. I love music.
""")


# ---- Prepositions ----

def find_preposition():
    i = "Click on the preposition."
    write("Find the preposition", 9, [
        pick("The cat is sleeping", "under", "the table.", i),
        # Question 2: the topic marks a click on word 5 ("from") as one on word 7 ("to").
        pick("The shop is open from nine", "to", "five.", "Click on a preposition."),
        pick("The party starts", "at", "seven o'clock.", i),
        pick("Grandma lives", "near", "the sea.", i),
        pick("Anna ran", "across", "the road.", i),
        pick("I got a letter", "from", "Jack.", i),
        pick("The ball rolled", "behind", "the sofa.", i),
        pick("We played football", "after", "school.", i),
        pick("This present is", "for", "you.", i),
        pick("The plane flew", "over", "the mountains.", i),
        pick("Tom cut the bread", "with", "a knife.", i),
        pick("The train went", "through", "a long tunnel.", i),
        pick("I have a photo", "of", "my family.", i),
    ], note="""
PREPOSITIONS

A preposition is a small word that stands before a noun or a
pronoun. It tells us how that word is linked to the rest of the
sentence. Many prepositions tell us where or when:

    The bus stop is opposite the bank. (where?)
    Please be quiet during the concert. (when?)
    She came into the room. (where to?)
    I did it without help. (how?)

Some common prepositions:
    in, on, by, into, above, between, during, until, since,
    without, opposite, about, like

Some prepositions have two or three words:
    next to, in front of

A preposition is usually followed by a noun or a pronoun:
    on the roof, about me, between the trees

Be careful: "to" before a verb is not a preposition.
    I want to swim. (here "to" goes with the verb)
""")


def prepositions_time():
    c = "Choose in, on or at."
    t = "Write in, on or at."
    write("Prepositions - time", 0, [
        gap("The film starts", "at", "eight o'clock.", ["on", "in"], c, join=True),
        gap("My birthday is", "in", "May.", ["on", "at"]),
        gap("We go swimming", "on", "Saturdays.", ["in", "at"], c, join=True),
        gap("I was born", "in", "2010.", ["on", "at"]),
        typed("I always feel tired", "in", "the afternoon.", instr=t, join=True),
        typed("Let's meet", "at", "lunchtime.", join=True),
        typed("The shops are closed", "on", "Christmas Day."),
        gap("We have a test", "on", "Friday morning.", ["in", "at"], c, join=True),
        gap("Many birds fly south", "in", "the autumn.", ["on", "at"]),
        typed("It's cold here", "in", "winter.", instr=t, join=True),
        typed("Our holiday starts", "on", "the first of August.", join=True),
        typed("School finishes", "at", "half past three."),
        gap("We waited", "for", "two hours.", ["since", "during"], "Choose the right word.",
            join=True),
        gap("Please don't talk", "during", "the film.", ["while", "for"]),
    ], note="""
PREPOSITIONS OF TIME: IN, ON AND AT

AT is for a time on the clock and for a few short times:
    at six o'clock, at a quarter to nine, at midnight
    at night, at the weekend, at the moment

ON is for days and dates:
    on Tuesday, on Sundays, on my birthday
    on the third of March, on New Year's Day
    on Sunday evening (a day and a part of it)

IN is for longer times: months, years, seasons and parts of
the day:
    in June, in 1998, in the summer, in the evening

Other prepositions of time:
    for: how long something goes on
         We stayed for three days.
    during: at some time in an event
         He fell asleep during the lesson.
    before and after:
         Wash your hands before dinner.
    until: up to a time
         The shop is open until ten.
""")


def prepositions_place():
    c = "Choose the right preposition."
    t = "Write in, on or at."
    write("Prepositions - place", 0, [
        gap("Sarah isn't well, so she's", "in", "bed today.", ["on", "at"], c, join=True),
        gap("Look at the birds", "in", "the sky!", ["on", "at"]),
        gap("We met our teacher", "on", "the bus.", ["at", "to"], c, join=True),
        gap("Someone is", "at", "the door.", ["in", "under"]),
        typed("Turn left", "at", "the end of the street.", instr=t, join=True),
        typed("My flat is", "on", "the second floor.", join=True),
        typed("The answer is", "on", "page twelve."),
        gap("Is your brother", "at", "school today?", ["on", "to"], c, join=True),
        gap("My grandparents live", "in", "a small village.", ["at", "on"]),
        typed("There's a big tree", "in", "the middle of the park.", instr=t, join=True),
        typed("Dad is reading a book", "in", "the garden."),
        gap("The bank is", "between", "the school and the park.", ["among", "next"], c, join=True),
        gap("Come and sit", "next to", "me.", ["beside of", "next"]),
        gap("Please don't stand", "in front of", "the TV!", ["in front", "front of"], c),
    ], note="""
PREPOSITIONS OF PLACE

IN: inside something, or inside an area such as a town or country
    in the box, in the kitchen, in a car, in Italy, in London

ON: on a surface, or on a line
    on the table, on the roof, on the floor, on the wall
    Floors of a building: on the top floor, on the ground floor
    Big transport: on a train, on a plane, on a ship

AT: at a point, or at a place where something happens
    at the station, at the corner, at work, at the cinema

Some fixed phrases:
    at home, in hospital, on the left

Other prepositions of place:
    The ball is under the chair.
    Our car is behind the van.
    The bakery is opposite the bank.
    The cat is sitting between the two dogs.
    There's a lamp next to the sofa. (two words)
    A tall man stood in front of us. (three words)
""")


def prepositions_other():
    write("Prepositions - other", 11, [
        pair("We usually go to school", "by bus.", "Join the two halves to make a sentence."),
        pair("Eat your soup", "with a spoon."),
        pair("I can't sleep", "without my teddy."),
        pair("What is this story", "about?"),
        pair("Lily looks", "like her mum."),
        pair("Thank you", "for the birthday card."),
        pair("My little brother is afraid", "of the dark."),
        pair("Are you good", "at drawing?"),
        pair("Jake is interested", "in football."),
        pair("Listen", "to this song!"),
        pair("Is there anything good", "on TV tonight?"),
        pair("Dad used the old box", "as a table."),
    ], note="""
PREPOSITIONS: NOT ONLY TIME AND PLACE

Prepositions tell us many other things.

by: how we travel
    by car, by train, by plane (but on foot)
with: what we use, or who is there too
    Write your name with a pen. I went with my cousin.
without: not having something
    He left without his coat.
about: the subject of a book, a film or a talk
    a book about horses
like: the same as, or in the same way as
    This cake tastes like chocolate.
for: why we thank someone, or who gets something
    a present for Mum
of: a part or an amount
    a cup of tea, a piece of cake
as: a job or a use
    He works as a cook.

Some words always go with the same preposition.
Learn them together:
    proud of, bad at, wait for, look at, talk about
""")


# ---- Pronouns ----

def find_pronoun():
    i = "Click on the pronoun."
    write("Find the pronoun", 9, [
        pick("Grandma gave", "us", "a cake.", i),
        pick("Where is Tom? Mum is looking for", "him", ".", i),
        pick("", "They", "play tennis every Sunday.", i),
        pick("Can", "you", "help Dad in the garden?", i),
        pick("Emma lost a glove, but Max found", "it", ".", i),
        pick("Mr Grey teaches", "me", "maths.", i),
        pick("", "We", "are going to Spain in July.", i),
        pick("Does", "she", "like chocolate?", i),
        pick("Ben waved at", "them", "from the window.", i),
        pick("Is", "he", "Anna's brother?", i),
        pick("", "I", "love pizza and chips.", i),
        pick("Dad bought flowers for", "her", ".", i),
    ], note="""
PRONOUNS

A pronoun is a word we use in place of a noun, so that we do not
say the same noun again and again.

    Oliver has a new kite. He flies it in the park.
    (He = Oliver, it = the kite)

Pronouns that do the action usually stand before the verb:
    I, you, he, she, it, we, they
    Ruby and I are friends. We sit together.

Pronouns that come after a verb or after a preposition:
    me, you, him, her, it, us, them
    The twins are funny. I like them.
    Is this letter for me?

Words like my, your, our and their are not pronouns here.
They stand before a noun (my bag, their house): they are
possessive adjectives.
""")


def personal_pronouns():
    i = "Replace the words in red with a personal pronoun."
    write("Personal pronouns", 3, [
        sub("I gave the book to", "Tom", ".", "him", instr=i, join=True),
        sub("", "My sister", "lives in Leeds.", "She"),
        sub("", "John and I", "are cousins.", "We", ["Us", "They", "Them"], instr=i),
        sub("Can you help", "my friend and me", "?", "us", instr=i),
        sub("", "The children", "are playing in the garden.", "They", ["Them", "It"], instr=i),
        sub("Where did you buy", "these shoes", "?", "them", instr=i),
        sub("", "The film", "was very long.", "It", ["They"], instr=i),
        sub("We often visit", "Mrs Brown", ".", "her", instr=i),
        sub("Please phone", "your parents", "tonight.", "them", ["they", "their", "him"], instr=i),
        sub("", "The dog", "is hungry.", "It", alts="He*She", instr=i),
    ], note="""
PERSONAL PRONOUNS

A pronoun takes the place of a noun, so that we do not have to say
the same words again and again.

    Grandpa loves football. He watches every match.

Subject pronouns come before the verb:
    I, you, he, she, it, we, they

Object pronouns come after the verb or after a preposition
(to, for, with, at ...):
    me, you, him, her, it, us, them

    Ella and Jack are late. -> They are late.
    I often see Ella and Jack. -> I often see them.
    Please come with Dad and me. -> Please come with us.

Use they and them for more than one person or thing.

Use it for one thing, and for an animal when we do not know if it
is male or female. People often say he or she for their own pet.
    Where is the remote? I can't find it.

This, that, these and those point at things. They are not
personal pronouns: when you replace "these keys", write "them".
""")


def possessive_pronouns():
    c = "Replace the words in blue with a possessive pronoun."
    write("Possessive pronouns", 4, [
        sub("This pen is", "my pen", ".", "mine", ["my", "me"], instr=c),
        sub("Is this coat", "your coat", "?", "yours", instr=c),
        sub("That house is", "their house", ".", "theirs", ["their", "there's", "them"], instr=c),
        sub("The blue car is", "our car", ".", "ours", instr=c),
        sub("Those books are", "his books", ".", "his", ["him"], instr=c),
        sub("The black bag is", "her bag", ".", "hers", instr=c),
        sub("Your garden is bigger than", "our garden", ".", "ours", ["our", "us"], instr=c),
        sub("These keys aren't", "your keys", ".", "yours", instr=c, join=True),
        sub("My bike is red and", "his bike", "is green.", "his"),
        sub("Is this umbrella", "your umbrella", "or Sam's?", "yours", ["your", "you", "you're"],
            instr=c),
    ], note="""
POSSESSIVE PRONOUNS

A possessive pronoun tells us who something belongs to. It stands
alone, in place of a possessive adjective and its noun.

    That's my phone. -> That phone is mine.
    Are these her gloves? -> Are these gloves hers?

Before a noun we use my, your, his, her, our, their.
Alone, without a noun, we use mine, yours, his, hers, ours, theirs.

    This seat is mine. (not "This seat is my.")
    Whose hat is this? It's mine. (not "It's mine hat.")

His is the same before a noun and alone:
    It's his scarf. The scarf is his.

Possessive pronouns never have an apostrophe before the s:
    yours, hers, ours, theirs

Its and it's are two different words:
    its = belonging to it: The dog hurt its paw.
    it's = it is or it has: It's late. It's been a long day.
We almost never use its alone as a possessive pronoun.
""")


def build():
    find_adjective()
    find_adjective_2()
    ordinal_numbers()
    possessive_adjectives()
    a_or_an_1()
    a_or_an_2()
    the_or_a_1()
    the_or_a_2()
    the_or_a_3()
    the_or_a_4()
    find_preposition()
    prepositions_time()
    prepositions_place()
    prepositions_other()
    find_pronoun()
    personal_pronouns()
    possessive_pronouns()
