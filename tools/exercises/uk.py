"""Living in the UK.

The question pictures (pic="fit") are drawn by tools/make_exercise_pictures.py,
which keys them by topic and question number: keep the two in step.
"""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401

LOOK = "Look at the picture and choose the right answer."
CHOOSE = "Choose the right answer."


def money_1():
    p = "Look at the picture. Which coin has the question mark?"
    n = "Look at the colour of the note. Which note is it?"
    write("Money 1", 8, [
        ask("Which coin is this?", "£2", ["£1", "50p", "20p"], LOOK, pic="fit"),
        ask("What is this coin worth?", "£1", ["£2", "50p", "10p"], LOOK, pic="fit"),
        ask("How many sides does this coin have?", "7", ["6", "8", "12"], LOOK, pic="fit"),
        ask("The round coin is a 10p. What is the other coin?", "50p", ["20p", "5p", "£1"], p,
            pic="fit"),
        ask("The round coin is a 10p. What is the smaller coin?", "20p", ["50p", "5p", "2p"], p,
            pic="fit"),
        ask("The small coin is a 1p. What is the bigger one?", "2p",
            ["5p", "10p", "20p"], p, pic="fit"),
        ask("One coin is a 1p. What is the other one?", "5p",
            ["10p", "2p", "50p"], p, pic="fit"),
        ask("Which note is this purple one?", "£20", ["£5", "£10", "£50"], n, pic="fit"),
        ask("Which note is this orange one?", "£10", ["£5", "£20", "£50"], n, pic="fit"),
        ask("Which note is this blue-green one?", "£5", ["£10", "£20", "£50"], n, pic="fit"),
        ask("Which note is this red one?", "£50", ["£5", "£10", "£20"], n, pic="fit"),
        ask("Which is bigger, a £5 note or a £20 note?", "The £20 note",
            ["The £5 note", "They are the same size"], CHOOSE, join=True),
        ask("Which two coins are copper-coloured?", "1p and 2p",
            ["5p and 10p", "20p and 50p", "£1 and £2"]),
        ask("Which is the smallest coin?", "5p", ["1p", "10p", "20p"], CHOOSE, join=True),
        ask("What is the money of the UK called?", "The pound sterling",
            ["The euro", "The dollar", "The penny"]),
    ], note="""
COINS AND NOTES

Money comes as coins (metal) and notes (paper or plastic).
There are eight coins in everyday use and four Bank of England notes.

Saying amounts:
    £1 is "one pound" or "a pound"; £6 is "six pounds".
    1p is "one penny" or "a penny"; 8p is "eight pence" or "eight p".
    One hundred pence make one pound.

Words for the look of a coin:
    Colour: copper-coloured (a reddish brown), silver-coloured or
    gold-coloured. A two-coloured coin has one colour in the middle
    and another round the edge.
    Shape: round, or with sides and corners. A coin with ten sides
    would be ten-sided.
    Size: small, smaller, the smallest; big, bigger, the biggest.

To tell coins apart, look at the colour first, then the shape,
then the size.

Banks in Scotland and Northern Ireland print their own notes too.
They look different, but a £10 note from Belfast is worth the same
as a £10 note from London, and shops all over the UK may take them.
""")


def money_2():
    write("Money 2", 8, [
        ask("How much money is in the picture?", "50p", ["40p", "60p", "30p"], LOOK, pic="fit"),
        ask("How much are these coins worth altogether?", "£1.70",
            ["£1.50", "£1.20", "71p"], LOOK, pic="fit"),
        ask("How much money is here?", "£7.50", ["£7.05", "£8.50", "£2.55"], LOOK, pic="fit"),
        ask("How do you say this price?", "three pounds forty-nine",
            ["three forty-nine pounds", "thirty-four pounds nine", "three pence forty-nine"],
            LOOK, pic="fit"),
        ask("How do you say this price?", "seventy-five pence",
            ["seventy-five pounds", "seven pounds five", "seventy-five cents"], LOOK, pic="fit"),
        ask("It costs £6.50. You pay with this note. What is your change?", "£3.50",
            ["£4.50", "£3.40", "£16.50"], LOOK, pic="fit"),
        ask("How many of these coins make £1?", "2", ["5", "10", "50"], LOOK, pic="fit"),
        ask("How many of these coins make £2?", "10", ["5", "20", "40"], LOOK, pic="fit"),
        ask("You hold your card near the machine. What is this called?", "paying contactless",
            ["paying in cash", "paying by cheque", "taking out a loan"], LOOK, pic="fit"),
        ask("A shop gives you this after you pay. What is it?", "a receipt",
            ["a note", "a cheque", "a coupon"], LOOK, pic="fit"),
        ask("You type a secret number to pay by card. What is it?", "your PIN",
            ["your sort code", "your account name", "your receipt"], LOOK, pic="fit"),
        ask("Where can you get cash from your bank account in the street?",
            "at a cash machine", ["at a ticket machine", "at a parking meter", "at a post box"],
            LOOK, pic="fit"),
        ask("Which is worth more?", "The three 20p coins",
            ["The 50p coin", "They are worth the same."], LOOK, pic="fit"),
        ask("Someone says, 'It costs five quid.' How much is it?", "£5",
            ["5p", "50p", "£50"], CHOOSE, join=True),
        ask("What is a 'tenner'?", "a £10 note", ["a 10p coin", "ten coins", "a £20 note"]),
    ], note="""
COUNTING MONEY AND SAYING PRICES

To count coins, start with the biggest and add the smaller ones:
    £2 + 20p + 5p = £2.25

We write pounds and pence with a point: £4.60 is four pounds
and sixty pence.

Saying prices:
    £8.20 is "eight pounds twenty".
    £12.05 is "twelve pounds five".
    30p is "thirty pence" or "thirty p".
    £1.99 is "one pound ninety-nine", or just "one ninety-nine".
Say the pounds first and the pence after them.

Change is the money you get back when you pay too much:
    Something costs £4.10 and you pay with a £5 note.
    Your change is 90p.

Useful phrases in a shop:
    "Can I pay by card?"
    "Do you take cash?"
    "Could I have a bag, please?"
    "Keep the change."
""")


def four_countries():
    i = "Choose the right answer."
    write("The four countries 1", 8, [
        ask("This is the flag of which country?", "England",
            ["Scotland", "Wales", "Northern Ireland"], i, pic="fit"),
        ask("What is the capital city of Scotland?", "Edinburgh", ["Glasgow", "Aberdeen", "Dundee"],
            i, join=True),
        ask("What is the capital city of Wales?", "Cardiff", ["Swansea", "Newport"]),
        ask("What is the capital city of Northern Ireland?", "Belfast", ["Dublin", "Armagh"], i),
        ask("Which country has a red dragon on its flag?", "Wales", ["Scotland"], i),
        ask("Who is the patron saint of Scotland?", "Saint Andrew",
            ["Saint George", "Saint David", "Saint Patrick"], i, join=True),
        ask("Who is the patron saint of Wales?", "Saint David", ["Saint Patrick", "Saint George"]),
        ask("On which date is Saint Patrick's Day?", "17 March", ["1 March", "23 April", "30 November"],
            i),
        ask("Which of these countries is not part of the United Kingdom?", "The Republic of Ireland",
            ["Wales", "Scotland", "Northern Ireland"], i),
        ask("Which of the four countries has the most people?", "England", ["Scotland", "Wales"], i),
        ask('Which country has the anthem "Land of My Fathers"?', "Wales",
            ["Scotland", "Northern Ireland"], i),
        ask("Which flower is a national symbol of Scotland?", "The thistle",
            ["The daffodil", "The shamrock", "The rose"], i),
    ], note="""
THE FOUR COUNTRIES OF THE UNITED KINGDOM

The full name of the country is the United Kingdom of Great Britain
and Northern Ireland. Most people say "the UK" for short.

The UK is made up of four countries. Each of them has its own
capital city, its own flag and its own patron saint. A patron saint
is a saint who is said to look after a country, and each saint has
a special day in the year. Some of these days are holidays, with
parades, music and dancing.

English is spoken everywhere in the UK. You may also hear Welsh,
Scottish Gaelic, Scots, Irish and Ulster Scots.

Useful phrases:
    Which country is Leeds in? - It's in England.
    the capital of a country, or its capital city
    on Saint George's Day (not "in Saint George's Day")
    a national symbol: a flower, a plant or an animal that stands
    for a country
""")


def four_countries_2():
    write("The four countries 2", 8, [
        ask("Which country's flag is this?", "Scotland", ["England", "Wales", "Northern Ireland"],
            LOOK, pic="fit"),
        ask("This flag belongs to which country?", "Wales",
            ["Scotland", "England", "Northern Ireland"], LOOK, pic="fit"),
        ask("What is this flag called?", "the Union Flag",
            ["the Saint George's Cross", "the Saltire", "the Red Dragon"], LOOK, pic="fit"),
        ask("Which country's flag is not part of this flag?", "Wales",
            ["England", "Scotland"], LOOK, pic="fit"),
        ask("This flower is a symbol of which country?", "England",
            ["Wales", "Scotland", "Northern Ireland"], LOOK, pic="fit"),
        ask("Many Welsh people wear this flower on 1 March. What is it?", "a daffodil",
            ["a rose", "a tulip", "a thistle"], LOOK, pic="fit"),
        ask("This little plant is linked with Saint Patrick. What is it?", "a shamrock",
            ["a thistle", "a leek", "a daffodil"], LOOK, pic="fit"),
        ask("Which vegetable is a symbol of Wales?", "the leek",
            ["the potato", "the carrot", "the cabbage"], CHOOSE),
        ask("This checked cloth is used for kilts. What is it called?", "tartan",
            ["denim", "lace", "silk"], LOOK, pic="fit"),
        ask("These huge old stones are Stonehenge. Where are they?", "in England",
            ["in Scotland", "in Wales", "in Northern Ireland"], LOOK, pic="fit"),
        ask("The Giant's Causeway has rocks like these. Where is it?", "in Northern Ireland",
            ["in Scotland", "in Wales", "in England"], LOOK, pic="fit"),
        ask("Signs like this, in English and Welsh, are seen where?", "in Wales",
            ["in Scotland", "in England", "in Northern Ireland"], LOOK, pic="fit"),
        ask("What is the national animal of Scotland?", "the unicorn",
            ["the lion", "the dragon", "the eagle"], CHOOSE, join=True),
        ask("On Burns Night, Scots remember Robert Burns. Who was he?", "a poet",
            ["a king", "a saint", "a football player"]),
        ask("This musical instrument is played in Scotland. What is it?", "the bagpipes",
            ["the trumpet", "the guitar", "the piano"], LOOK, pic="fit"),
    ], note="""
NATIONALITY WORDS

Each country of the UK has an adjective and a name for its people:
    England - English - an Englishman, an Englishwoman
    Scotland - Scottish - a Scot
    Wales - Welsh - a Welshman, a Welshwoman
    Northern Ireland - Northern Irish
Everyone from the four countries is British as well. Many people
feel both: "I'm Scottish and British."

Use the adjective before a noun:
    Scottish music, English villages, Northern Irish writers
Use "the" and the adjective for a whole people:
    the English, the Scots
Do not say "Scotch people". Scotch is a kind of whisky.

National symbols are things that stand for a country: a flag,
a flower or a plant, an animal, a patron saint. You see them on
coins and badges, on sports shirts and on special days.
""")


def geography():
    write("Geography", 8, [
        ask("The red dot shows the capital of the UK. Which city is it?", "London",
            ["Birmingham", "Manchester", "Edinburgh"], LOOK, pic="fit"),
        ask("Which river is shown in dark blue?", "the Thames",
            ["the Severn", "the Clyde", "the Mersey"], LOOK, pic="fit"),
        ask("This is the longest river in the UK. What is it called?", "the Severn",
            ["the Thames", "the Trent", "the Tay"], LOOK, pic="fit"),
        ask("The triangle shows the highest mountain in the UK. What is it?", "Ben Nevis",
            ["Snowdon", "Scafell Pike", "Slieve Donard"], LOOK, pic="fit"),
        ask("The triangle shows the highest mountain in Wales. What is it?",
            "Snowdon (Yr Wyddfa)", ["Ben Nevis", "Scafell Pike", "Slieve Donard"], LOOK,
            pic="fit"),
        ask("Which sea is marked with a cross?", "the Irish Sea",
            ["the North Sea", "the English Channel", "the Baltic Sea"], LOOK, pic="fit"),
        ask("What is the sea marked with a cross called?", "the North Sea",
            ["the Irish Sea", "the English Channel", "the Black Sea"], LOOK, pic="fit"),
        ask("What is the water marked with a cross called?", "the English Channel",
            ["the Irish Sea", "the North Sea", "the Bristol Channel"], LOOK, pic="fit"),
        ask("The blue shape is the biggest lake in the UK. Where is it?",
            "in Northern Ireland", ["in Scotland", "in Wales", "in England"], LOOK, pic="fit"),
        ask("The orange circle shows an area of lakes and hills. What is it?",
            "the Lake District", ["the Highlands", "the Cotswolds", "the Fens"], LOOK, pic="fit"),
        ask("Which countries make up Great Britain?", "England, Scotland and Wales",
            ["England, Wales and Northern Ireland", "England and Scotland",
             "England, Scotland and Ireland"], CHOOSE),
        ask("Which Scottish word means a lake?", "loch", ["glen", "firth", "moor"], CHOOSE,
            join=True),
        ask("Which ocean lies to the west of the UK?", "the Atlantic Ocean",
            ["the Pacific Ocean", "the Indian Ocean"]),
        ask("In which month do the clocks go forward one hour?", "March",
            ["January", "June", "October"], CHOOSE, join=True),
        ask("Which part of the UK usually gets the most rain?", "the west",
            ["the east", "the south-east"]),
        ask("In which season do the leaves fall from the trees?", "autumn",
            ["spring", "summer", "winter"], CHOOSE),
    ], note="""
TALKING ABOUT PLACES AND WEATHER

The points of the compass are north, south, east and west, and
between them north-east, south-east, south-west and north-west.
    Newcastle is in the north-east of England.
    Cornwall is in the far south-west.

Words for land and water:
    A mountain is higher than a hill. A valley lies between hills.
    A river flows into the sea. The coast is where the land meets
    the sea. An island has water all round it.

Prepositions: in the north, on the coast, on an island, by the sea.
Names of rivers, seas and oceans take "the": the Nile, the Baltic.
Names of most mountains and lakes do not: Mount Everest, Lake Geneva.

The seasons:
    spring: March, April and May
    summer: June, July and August
    autumn: September, October and November
    winter: December, January and February

Talking about the weather:
    It's raining. It's windy. It's sunny. It's foggy.
    It's going to be cold tonight.
""")


def on_the_road():
    write("On the road", 8, [
        ask("What must you do at this sign?", "Stop, then go on when it is safe.",
            ["Slow down, but you need not stop.", "Stop only if other cars are coming."],
            LOOK, pic="fit"),
        ask("What does this sign tell you to do?", "Let traffic on the main road go first.",
            ["Other drivers must stop for you.", "Stop and wait for a green light."], LOOK,
            pic="fit"),
        ask("What does this sign mean?", "The speed limit is 30 miles an hour.",
            ["You must drive at 30 miles an hour.", "The speed limit is 30 km/h.",
             "The next town is 30 miles away."], LOOK, pic="fit"),
        ask("What does this white sign with a black band mean?",
            "The national speed limit applies.",
            ["There is no speed limit here.", "You must not overtake.", "The road is closed."],
            LOOK, pic="fit"),
        ask("What does this red sign with a white bar mean?", "No entry for vehicles",
            ["You are on the main road", "Parking for buses only", "The road goes straight on"],
            LOOK, pic="fit"),
        ask("What does this red triangle warn you about?", "a roundabout ahead",
            ["a one-way street ahead", "road works ahead", "a car park ahead"], LOOK, pic="fit"),
        ask("What does this blue round sign tell you?", "You must turn left.",
            ["You must not turn left.", "There is a bend to the left."], LOOK, pic="fit"),
        ask("What does this sign mean?", "No right turn",
            ["Turn right", "A bend to the right", "Keep to the right"], LOOK, pic="fit"),
        ask("A car has this plate on it. Who is driving it?", "a learner driver",
            ["a lorry driver", "a police officer", "a taxi driver"], LOOK, pic="fit"),
        ask("The traffic lights show this. Which light comes next?", "green",
            ["red", "amber"], LOOK, pic="fit"),
        ask("Someone is waiting to cross here. What should a driver do?",
            "Stop and let them cross.",
            ["Sound the horn.", "Drive on quickly.", "Flash the headlights."], LOOK, pic="fit"),
        ask("What do two yellow lines at the edge of the road mean?", "No waiting at any time",
            ["Free parking all day", "Parking for buses only", "Parking for taxis only"], LOOK,
            pic="fit"),
        ask("What does this sign warn you about?", "traffic lights ahead",
            ["a railway crossing ahead", "road works ahead", "a school ahead"], LOOK, pic="fit"),
        ask("What does this blue sign show?", "a place to park",
            ["a police station", "a petrol station", "no parking"], LOOK, pic="fit"),
        ask("On which side of the road do people drive in the UK?", "on the left",
            ["on the right", "in the middle"], CHOOSE, join=True),
        ask("At a roundabout, which traffic do you usually let go first?",
            "traffic coming from your right",
            ["traffic coming from your left", "traffic behind you"]),
        ask("Can you hold your phone and talk on it while you drive?",
            "No, it is against the law.", ["Yes, on quiet roads.", "Yes, if you drive slowly."],
            CHOOSE, join=True),
        ask("Who must wear a seat belt in a car, if one is fitted?",
            "the driver and every passenger",
            ["only the driver", "only children", "only people in the front"]),
    ], note="""
ROAD SIGNS: SHAPES AND COLOURS

The shape and the colour of a sign tell you what kind of sign it is.
    Circles give orders.
    A red circle tells you what you must not do.
    A blue circle tells you what you must do.
    Triangles warn you about something ahead.
    Rectangles give information: where a road goes, or where to find
    something.
    The STOP sign has eight sides, and the GIVE WAY triangle points
    down. Their shapes are different so that drivers know them from
    the back, or when snow covers them.

Direction signs on motorways are blue. On main roads they are green,
and on smaller roads they are white.

The words for rules:
    must: it is the law.
        You must wear a helmet when you ride a motorbike.
    must not: it is against the law.
        You must not drive through a red light.
    should: it is good advice.
        You should take a break on a long journey.

Learners who live here and want to drive should read the Highway
Code, the book of rules for everyone who uses the roads.
""")


def politics():
    c = "Choose the right word."
    t = "Write the missing word."
    write("Politics", 0, [
        gap("The UK Parliament meets in the Palace of", "Westminster", ".",
            ["Buckingham", "Windsor"], c, join=True),
        gap("Parliament has the House of Commons and the House of", "Lords", ".",
            ["Senate", "Kings", "Nobles"]),
        gap("The people we elect to the House of Commons are", "MPs", ".",
            ["lords", "councillors", "mayors"], c),
        gap("Each MP speaks for the people of one area, a", "constituency", ".",
            ["ward", "county", "parish"], c),
        gap("The leader of the UK government is the", "Prime", "Minister.",
            ["First", "Chief", "Main"], c, join=True),
        gap("The head of the government works at 10", "Downing", "Street.",
            ["Baker", "Oxford", "Regent"]),
        typed("MP is short for Member of", "Parliament", ".", instr=t, join=True),
        typed("The party with the most MPs usually forms the", "government", ".", join=True),
        typed("To vote, your name must be on the electoral", "register", ".", alts="roll"),
        gap("A Parliament can last for up to", "five", "years.",
            ["two", "four", "ten"], c),
        gap("People vote in secret at a polling", "station", ".", ["office", "house", "shop"], c,
            join=True),
        gap("In a general election, you put a", "cross", "by one name.",
            ["circle", "signature"]),
        gap("The Welsh Parliament is called the", "Senedd", ".", ["Holyrood", "Stormont", "Commons"],
            c, join=True),
        gap("The Scottish Parliament meets in", "Edinburgh", ".", ["Glasgow", "Aberdeen", "London"]),
        gap("Your local", "council", "collects rubbish and runs libraries.",
            ["parliament", "police", "embassy"], c),
        gap("The King or Queen is the UK's head of", "state", ".",
            ["government", "Parliament", "council"], c, join=True),
        gap("A new law starts in Parliament as a", "bill", ".", ["letter", "ticket", "vote"]),
        gap("The", "Speaker", "keeps order in the House of Commons.",
            ["Chairman", "Judge", "Mayor"], c),
    ], note="""
TALKING ABOUT POLITICS

Word families:
    to vote - a vote - a voter
    to elect - an election
    to represent - a representative
A candidate is a person who wants to be elected.
A political party is a group of people with the same ideas.

Useful phrases:
    Which party did you vote for?  (not "vote to")
    She stood for election and won.
    hold an election, win an election, lose an election
    pass a law, make a law, break the law
    The results come out during the night and the next morning.

In the UK, voting is a right, not a duty: nobody has to vote.
How you vote is your secret. You need not tell anybody.

There are elections for different things: for the UK Parliament,
for the parliaments and the assembly of Scotland, Wales and Northern
Ireland, and for the people who run your town or county.
""")


def quiz():
    write("Quiz", 8, [
        ask("What number do you call in an emergency?", "999", ["911", "111", "101"], CHOOSE,
            join=True),
        ask("Which number do you call the police on if it isn't urgent?", "101",
            ["999", "111", "100"]),
        ask("What do the letters NHS stand for?", "National Health Service",
            ["National Hospital System", "New Health Scheme", "National Help Service"], CHOOSE),
        ask("What is 26 December called?", "Boxing Day",
            ["Christmas Eve", "New Year's Eve", "Pancake Day"], CHOOSE, join=True),
        ask("What do many people do on Bonfire Night, 5 November?", "They watch fireworks.",
            ["They eat pancakes.", "They give chocolate eggs.", "They send cards with hearts."]),
        ask("People wear this red flower in November. Why?", "to remember people who died in wars",
            ["to welcome the winter", "to wish their friends good luck",
             "to show they like gardening"], LOOK, pic="fit"),
        ask("What is this red box in the street for?", "posting letters",
            ["throwing away rubbish", "making phone calls", "paying for parking"], LOOK,
            pic="fit"),
        ask("Which sport is played at Wimbledon every summer?", "tennis",
            ["golf", "cricket", "rugby"], CHOOSE, join=True),
        ask("In the UK, what is a 'queue'?", "a line of people waiting",
            ["a kind of cake", "a type of ticket", "a bus stop"]),
        ask("What is a 'full English'?", "a cooked breakfast",
            ["a kind of tea", "an English test", "a football match"], CHOOSE, join=True),
        ask("What is the monarch's official home in London?", "Buckingham Palace",
            ["the Tower of London", "10 Downing Street", "Westminster Abbey"]),
        ask("The great bell in this clock tower has a famous name. What is it?", "Big Ben",
            ["Tower Bridge", "the London Eye", "the Shard"], LOOK, pic="fit"),
        ask("A 'cuppa' is a cup of what?", "tea", ["soup", "milk", "juice"], CHOOSE, join=True),
        ask("Where do you take a prescription from your doctor?", "to a chemist's",
            ["to a newsagent's", "to a post office", "to a library"]),
        ask("Which holiday is famous for chocolate eggs?", "Easter",
            ["Christmas", "Halloween", "Bonfire Night"], CHOOSE, join=True),
        ask("Which of these is a public holiday in every part of the UK?", "Christmas Day",
            ["Bonfire Night", "Valentine's Day", "Halloween"]),
    ])


def build():
    money_1()
    money_2()
    four_countries()
    four_countries_2()
    geography()
    on_the_road()
    politics()
    quiz()
