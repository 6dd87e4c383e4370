"""Language Level 3, Use of language."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


# ---- Spelling ----

def there_their_2():
    i = "Correct the spelling mistakes. Some sentences have more than one."
    write("There, their, etc 2", 7, [
        change("Their bringing there children to the party.",
               "They're bringing their children to the party.",
               alts="They are bringing their children to the party.", instr=i, join=True),
        change("Were where you when the lights went out?",
               "Where were you when the lights went out?", join=True),
        change("Your going to love you're new flat.",
               "You're going to love your new flat.",
               alts="You are going to love your new flat."),
        change("Were not sure wear we parked the car.",
               "We're not sure where we parked the car.",
               alts="We are not sure where we parked the car.", instr=i, join=True),
        change("Their are two reasons why there late.",
               "There are two reasons why they're late.",
               alts="There are two reasons why they are late.", join=True),
        change("Were did you where that hat?", "Where did you wear that hat?"),
        change("We where to tired to walk too the station.",
               "We were too tired to walk to the station.", instr=i, join=True),
        change("Put you're coats over their, by the door.",
               "Put your coats over there, by the door.", join=True),
        change("Is that they're car or your's?", "Is that their car or yours?"),
        change("Your to kind; were very grateful.",
               "You're too kind; we're very grateful.",
               alts="You are too kind; we are very grateful."
                    "*You're too kind; we are very grateful."
                    "*You are too kind; we're very grateful.", instr=i, join=True),
        change("Whose the man who's car is blocking ours?",
               "Who's the man whose car is blocking ours?",
               alts="Who is the man whose car is blocking ours?", join=True),
        change("The dog wagged it's tail; its very friendly.",
               "The dog wagged its tail; it's very friendly.",
               alts="The dog wagged its tail; it is very friendly."),
        change("To of there friends where their to.",
               "Two of their friends were there too.", instr=i),
    ], note="""
THERE, THEIR, THEY'RE AND OTHERS

there: a place (over there), and in there is / there are
their: belonging to them (their house, their ideas)
they're: they are (They're on holiday.)

your: belonging to you (your phone)
you're: you are (You're early!)

where: in or to what place (Where is it? the town where I live)
were: the past of are (We were at home.)
we're: we are (We're hungry.)
wear: to have clothes on (I never wear a tie.)

whose: belonging to whom (Whose pen is this?)
who's: who is or who has (Who's next? Who's taken my pen?)

its: belonging to it (The tree lost its leaves.)
it's: it is or it has (It's cold. It's been a long day.)

to: towards, or before a verb (go to bed, want to sleep)
too: also, or more than enough (me too, too hot)
two: the number 2

A test: can you say "they are", "you are", "we are", "who is" or
"it is" in its place? Then write the form with the apostrophe.
Possessive words (their, your, whose, its, ours, yours) never have
one.
""")


def whos_and_whose():
    c = "Choose who's or whose."
    t = "Write who's or whose."
    write("Who's and Whose", 0, [
        gap("", "Whose", "bike is that outside the shop?", ["Who's"], instr=c, join=True),
        gap("", "Who's", "going to drive us home tonight?", ["Whose"], join=True),
        gap("I met a woman", "whose", "son is a famous chef.", ["who's"]),
        gap("", "Who's", "been using my computer?", ["Whose"], instr=c, join=True),
        gap("Do you know", "whose", "these gloves are?", ["who's"], join=True),
        gap("That's the boy", "who's", "always late for school.", ["whose"]),
        gap("The author,", "whose", "first book sold millions, lives here.", ["who's"],
            instr=c),
        typed("", "Whose", "turn is it to wash up?", instr=t, join=True),
        typed("", "Who's", "the woman in the red coat?", alts="Who is", join=True),
        typed("I can't remember", "whose", "idea it was."),
        typed("He's the actor", "who's", "just won an award.", alts="who has", instr=t,
              join=True),
        typed("", "Who's", "ever heard of such a thing?", alts="Who has", join=True),
        typed("We have a neighbour", "whose", "dog barks all night."),
        typed("Guess", "who's", "coming to dinner!", alts="who is", instr=t),
    ], note="""
WHO'S OR WHOSE?

Who's is short for who is or who has:
    Who's that at the door? (who is)
    Who's got a pen I can borrow? (who has)
    I know who's to blame. (who is)

Whose asks or tells who something belongs to.
In questions it comes before a noun, or stands alone:
    Whose shoes are these?
    Whose are these shoes?
In the middle of a sentence it joins two ideas:
    That's the girl whose brother plays in a band.
    (= That's the girl. Her brother plays in a band.)
    The house, whose roof was damaged, is for sale.

A test: put "who is" or "who has" in its place. If the sentence
still makes sense, write who's. If it does not, write whose.
    ... car is this? Who is car is this? No, so: Whose car is this?
""")


def sound_alikes():
    c = "Choose the word that is spelt right here."
    a = "One word in each sentence sounds right but is spelt wrong. Correct it."
    write("Sound-alikes 1", 0, [
        gap("Would you like another", "piece", "of cake?", ["peace"], instr=c, join=True),
        gap("The two countries signed a", "peace", "agreement.", ["piece"]),
        gap("I don't know", "whether", "to laugh or cry.", ["weather"], instr=c, join=True),
        gap("The", "weather", "in Wales can change quickly.", ["whether"]),
        gap("There's a", "hole", "in my sock.", ["whole"], instr=c, join=True),
        gap("She ate the", "whole", "pizza by herself.", ["hole"]),
        gap("The driver had to", "brake", "suddenly.", ["break"], instr=c, join=True),
        gap("Be careful not to", "break", "those glasses.", ["brake"]),
        gap("I'm going to Paris next", "week", ".", ["weak"], instr=c, join=True),
        gap("After the illness he felt very", "weak", ".", ["week"]),
        gap("Please", "wait", "here until your name is called.", ["weight"], instr=c,
            join=True),
        gap("He's trying to lose", "weight", "before the wedding.", ["wait"]),
        gap("Their house is for", "sale", ".", ["sail"], instr=c, join=True),
        gap("We're going to", "sail", "round the islands.", ["sale"]),
    ], note="""
WORDS THAT SOUND THE SAME

Some English words sound exactly the same but are spelt differently
and mean different things. They are called homophones.

    flour - the white powder we make bread with
    flower - a rose or a daisy
    son - a boy in a family
    sun - the star that gives us light

Because they sound the same, your ear cannot help you. Think about
what the sentence means, then choose the spelling.

A good way to learn them is in short phrases:
    a bag of flour, a bunch of flowers
    my eldest son, the morning sun
""")
    write("Sound-alikes 2", 0, [
        gap("She", "threw", "the ball to her dog.", ["through"], instr=c, join=True),
        gap("We drove", "through", "the tunnel.", ["threw"]),
        gap("Dogs are not", "allowed", "in the shop.", ["aloud"], instr=c, join=True),
        gap("The teacher read the story", "aloud", ".", ["allowed"]),
        gap("The bridge is made of", "steel", ".", ["steal"], instr=c, join=True),
        gap("Someone tried to", "steal", "my bike.", ["steel"]),
        gap("The cat has a long black", "tail", ".", ["tale"], instr=c, join=True),
        gap("Grandma told us a", "tale", "about a magic fish.", ["tail"]),
        gap("The children were", "bored", "on the long journey.", ["board"], instr=c,
            join=True),
        gap("Write your answers on the", "board", ".", ["bored"]),
        gap("I prefer", "plain", "yoghurt without fruit.", ["plane"], instr=c, join=True),
        gap("The", "plane", "landed safely in the storm.", ["plain"]),
        gap("I have", "cereal", "with milk for breakfast.", ["serial"], instr=c, join=True),
        gap("Enter the", "serial", "number of your laptop.", ["cereal"]),
    ], note="""
SOUND-ALIKE PAST FORMS AND NOUNS

Words that sound the same but are spelt differently are called
homophones. Some of them are verbs in the past, and sound like
another word:
    The wind blew the leaves away. (the past of blow)
    The sky is blue.
    I heard a strange noise. (the past of hear)
    A herd of cows stood in the field.

When you are not sure, ask yourself:
    Is it a verb in the past? Then it usually ends in -ed
    or is an irregular past form.
    Is it a thing, a person or an animal? Then it is a noun.

    sea - the salt water between countries
    see - what you do with your eyes
    hair - it grows on your head
    hare - an animal like a big rabbit
""")
    write("Sound-alikes 3", 7, [
        change("Please don't stair at me like that.", "Please don't stare at me like that.",
               alts="Please do not stare at me like that.", instr=a, join=True),
        change("There wasn't a sole in the street.", "There wasn't a soul in the street.",
               alts="There was not a soul in the street.", join=True),
        change("They're building flats on the old factory sight.",
               "They're building flats on the old factory site.",
               alts="They are building flats on the old factory site."),
        change("Have you scene my glasses anywhere?", "Have you seen my glasses anywhere?",
               instr=a, join=True),
        change("She road her horse along the beach.", "She rode her horse along the beach.",
               join=True),
        change("Would you like a bread role?", "Would you like a bread roll?"),
        change("A stone broke the window pain.", "A stone broke the window pane.",
               alts="A stone broke the windowpane.", instr=a, join=True),
        change("I need a new pear of trainers.", "I need a new pair of trainers.",
               join=True),
        change("Great some cheese over the pasta.", "Grate some cheese over the pasta."),
        change("The cut on my knee is starting to heel.",
               "The cut on my knee is starting to heal.", instr=a, join=True),
        change("Is the new teacher mail or female?", "Is the new teacher male or female?",
               join=True),
        change("The dog likes to berry its bones.", "The dog likes to bury its bones."),
    ], note="""
FINDING THE WRONG SOUND-ALIKE

In this exercise every sentence has one wrong word. The wrong word
sounds exactly like the right one, so reading the sentence aloud
will not help you find it. Read it slowly and ask what each word
means.

    We had a meal at a small in. - wrong: an inn is a small hotel.
    We had a meal at a small inn. - right.

Some homophones come in threes:
    I'm going to buy a new coat.
    She walked by the river.
    Bye! See you tomorrow.

Others have silent letters that show which word is which:
    a knight in shining armour - the middle of the night
    a knot in the rope - not today
""")
    write("Sound-alikes 4", 0, [
        gap("The bus was", "stationary", "when the car hit it.", ["stationery"], instr=c,
            join=True),
        gap("Get some envelopes from the", "stationery", "cupboard.", ["stationary"]),
        gap("The", "principal", "reason for the delay was snow.", ["principle"], instr=c,
            join=True),
        gap("She never lies; it's a matter of", "principle", ".", ["principal"]),
        gap("He paid her a", "compliment", "on her cooking.", ["complement"], instr=c,
            join=True),
        gap("This sauce will", "complement", "the fish perfectly.", ["compliment"]),
        gap("The local", "council", "collects the rubbish.", ["counsel"], instr=c,
            join=True),
        gap("The judge listened to", "counsel", "for the defence.", ["council"]),
        gap("The", "current", "was too strong for swimming.", ["currant"], instr=c,
            join=True),
        gap("She baked a", "currant", "loaf for tea.", ["current"]),
        gap("Our office is on the top", "storey", ".", ["story"], instr=c, join=True),
        gap("Tell me the", "story", "of how you met.", ["storey"]),
        gap("Can I pay by", "cheque", "?", ["check"], instr=c, join=True),
        gap("Always", "check", "your work before you hand it in.", ["cheque"]),
    ], note="""
LONGER SOUND-ALIKE WORDS

Some homophones are longer words that even native speakers mix up.
It helps to look at the part of the word that is different, and to
link it to a word you already know.

    a gas meter measures how much gas you use
    a metre is a hundred centimetres (metre, like centimetre)

In British English a few words have two spellings with different
meanings, where American English uses only one:
    tyre - the rubber ring round a wheel
    tire - to become tired
    programme - a show on TV or radio
    program - what a computer runs

Some pairs are a noun and a verb, some are two nouns, and some are
an adjective and a noun. Look at the words round the gap: an
article (a, the) usually comes before a noun, and "to" or a helping
verb (will, can) before a verb.
""")
    write("Sound-alikes 5", 7, [
        change("Close the window; there's a cold draft.",
               "Close the window; there's a cold draught.",
               alts="Close the window; there is a cold draught.", instr=a, join=True),
        change("I pulled a mussel playing tennis.", "I pulled a muscle playing tennis.",
               join=True),
        change("It was only a miner accident.", "It was only a minor accident."),
        change("The factory stood idol for a month.", "The factory stood idle for a month.",
               instr=a, join=True),
        change("The waiting room was full of patience.",
               "The waiting room was full of patients.", join=True),
        change("The course sand hurt my feet.", "The coarse sand hurt my feet."),
        change("I guest the answer correctly.", "I guessed the answer correctly.",
               instr=a, join=True),
        change("We mist the last train home.", "We missed the last train home.",
               join=True),
        change("Time past very slowly.", "Time passed very slowly."),
        change("Owls hunt their pray at night.", "Owls hunt their prey at night.",
               instr=a, join=True),
        change("He's very vein about his hair.", "He's very vain about his hair.",
               alts="He is very vain about his hair.", join=True),
        change("Don't waist your money on that.", "Don't waste your money on that.",
               alts="Do not waste your money on that."),
        change("The whole country was in morning.", "The whole country was in mourning.",
               instr=a),
    ], note="""
PAST FORMS THAT SOUND LIKE OTHER WORDS

Many pairs of homophones are a past form and another word:
    The bird flew away. - I've got flu.  (flew / flu)
    He tied the boat up. - The tide came in.  (tied / tide)
A past form is a verb, so it usually comes straight after its
subject: Time flew. They tied it. When the word is not the verb of
its sentence, it is usually the other word of the pair.

British and American spelling can also matter. British English
often keeps an older, longer spelling where American English has
made the word shorter, as in colour and plough.

Some homophones come from other languages and keep a spelling you
cannot guess. Learn them with a picture in your mind:
    a fir tree in the forest, a fur coat
    a wooden oar for rowing, iron ore in the ground
""")
    write("Sound-alikes 6", 0, [
        gap("Football", "practice", "is on Tuesday evenings.", ["practise"], instr=c,
            join=True),
        gap("You need to", "practise", "the piano every day.", ["practice"]),
        gap("Have you got a driving", "licence", "?", ["license"], instr=c, join=True),
        gap("The council will", "license", "two new taxi firms.", ["licence"]),
        gap("You can trust her to be", "discreet", ".", ["discrete"], instr=c, join=True),
        gap("The course has four", "discrete", "parts.", ["discreet"]),
        gap("The couple stood at the", "altar", ".", ["alter"], instr=c, join=True),
        gap("Can you", "alter", "this dress for me?", ["altar"]),
        gap("After cheering all match, she was", "hoarse", ".", ["horse"], instr=c,
            join=True),
        gap("He fell off his", "horse", "and broke his arm.", ["hoarse"]),
        gap("The boat is tied up at the", "quay", ".", ["key"], instr=c, join=True),
        gap("I've lost the", "key", "to the back door.", ["quay"]),
        gap("She won a gold", "medal", "at the Olympics.", ["meddle"], instr=c, join=True),
        gap("Don't", "meddle", "in other people's business.", ["medal"]),
    ], note="""
SOUND-ALIKE NOUNS AND VERBS

In British English a few pairs are a noun spelt with c and a verb
spelt with s. In some of them you can hear the difference:
    a prophecy (noun) - to prophesy (verb)
In others the two words sound exactly the same, so the grammar of
the sentence must tell you which one to write:
    after a, the, some or my: the noun, with c
    after to, will, can, or as the main verb: the verb, with s
American English often uses one spelling for both.

Rare and formal words. Some homophones are words you meet less
often: in books, in the news or in the law. When you learn a new
word, note its spelling and one phrase with it:
    a bridal dress (for a bride) - a horse's bridle
    the aisle of a church or a plane - a small island called an isle
""")


# ---- Vocabulary ----

def synonyms():
    c = "Choose the word that means the same as the word in bold."
    t = "Write a word that means the same as the word in bold."
    write("Synonyms 1", 1, [
        sub("The hotel staff were always very", "courteous", ".", "polite",
            ["courageous", "curious", "careless"], instr=c, join=True),
        sub("You can", "purchase", "tickets at the door.", "buy",
            ["sell", "pursue", "borrow"]),
        sub("My grandmother has been", "ill", "since Christmas.", "unwell",
            alts="sick*poorly*ailing", instr=t, join=True),
        sub("The new museum is", "enormous", ".", "huge",
            alts="vast*immense*gigantic*massive*colossal*very big*very large"),
        sub("We", "frequently", "eat out on Fridays.", "often",
            ["rarely", "hardly", "recently"], instr=c, join=True),
        sub("He was", "reluctant", "to lend me his car.", "unwilling",
            ["eager", "relieved", "ready"]),
        sub("Please", "inform", "us if you change your address.", "tell",
            alts="notify*advise", instr=t, join=True),
        sub("It was a", "tedious", "meeting that lasted three hours.", "boring",
            alts="dull*tiresome*monotonous*dreary*wearisome"),
        sub("Keep your passport in a", "secure", "place.", "safe", ["sure", "certain"],
            instr=c, join=True),
        sub("Can I", "assist", "you with your bags?", "help", ["insist", "resist", "attend"]),
        sub("The flat has been", "vacant", "for six months.", "empty", alts="unoccupied",
            instr=t, join=True),
        sub("I was", "astonished", "by the size of the bill.", "amazed",
            alts="astounded*stunned*staggered*surprised*very surprised*shocked"
                 "*dumbfounded*flabbergasted"),
        sub("Her description of the thief was", "precise", ".", "exact",
            ["precious", "vague", "brief"], instr=c),
    ], note="""
SYNONYMS

Synonyms are words with the same, or nearly the same, meaning:
    shut and close, fast and quick, let and allow

Few synonyms are exactly the same in every sentence.
  - Some are more formal than others. A form tells you to "obtain
    a visa"; a friend tells you to "get a visa".
  - Some go with different words. We say a large coffee and a big
    mistake, but not a large mistake.
  - Some belong to one country. In British English "to be sick"
    usually means to bring food up from your stomach, so a British
    speaker who has a cold does not say "I am sick".

When you replace a word with a synonym, read the whole sentence
again. Does it still sound natural? Does "a" need to become "an"?
    an easy test - a simple test
    a strange noise - an odd noise
""")
    r = "Choose the word that means the same as the word in red."
    rt = "Write a word that means the same as the word in red."
    write("Synonyms 2", 3, [
        sub("The concert will", "commence", "at eight o'clock.", "start",
            alts="begin*kick off", instr=rt, join=True),
        sub("You will", "require", "a passport to travel.", "need"),
        sub("Where does your family", "reside", "?", "live", ["rest", "resign", "reply"], instr=r,
            join=True),
        sub("Please", "retain", "your receipt.", "keep", ["return", "remove", "reclaim"]),
        sub("The train will", "depart", "from platform 4.", "leave",
            alts="go*set off*pull out", instr=rt, join=True),
        sub("Smoking is", "prohibited", "in all our buildings.", "banned",
            alts="forbidden*not allowed*not permitted"),
        sub("He", "attempted", "to climb the wall.", "tried",
            ["achieved", "tempted", "admitted"], instr=r, join=True),
        sub("We must", "select", "a new team captain.", "choose",
            ["collect", "neglect", "reject"]),
        sub("Can you", "locate", "the mistake in this sentence?", "find",
            alts="spot*identify*see*pinpoint*detect", instr=rt, join=True),
        sub("The results", "demonstrate", "that the plan works.", "show", alts="prove*indicate"),
        sub("I'd like to", "enquire", "about the flat to rent.", "ask",
            alts="inquire*find out",
            instr=rt),
        sub("They", "terminated", "his contract in May.", "ended",
            ["extended", "renewed", "signed"], instr=r, join=True),
        sub("Once opened,", "consume", "within three days.", "eat",
            ["assume", "consult", "keep"]),
    ], note="""
SYNONYMS: FORMAL AND EVERYDAY VERBS

Many English verbs have a formal synonym, often from Latin or French,
and an everyday one. The formal word is common in notices, letters,
instructions and the news; the everyday word is what we say.

    obtain - get
    remain - stay
    permit - allow
    construct - build
    observe - watch

    Visitors must obtain a pass at reception.
    You have to get a pass at reception.

Use the formal word in a job application or an email to a company,
and the everyday word with friends. Using the formal word in a chat
can sound cold or funny:
    "Shall we construct a snowman?" - "Shall we build a snowman?"

A formal verb does not always take the same little words as its
everyday synonym: we enter a room, but we go into it.
""")
    b = "Choose the word that means the same as the word in blue."
    bt = "Write a word that means the same as the word in blue."
    write("Synonyms 3", 4, [
        sub("Working with these chemicals is", "hazardous", ".", "dangerous",
            alts="risky*unsafe*perilous*harmful", instr=bt, join=True),
        sub("Is this painting", "genuine", "or a copy?", "real",
            alts="authentic*original"),
        sub("Do we have", "sufficient", "time to finish?", "enough", alts="adequate",
            instr=bt, join=True),
        sub("His parents are very", "wealthy", ".", "rich",
            alts="well-off*well off*affluent*prosperous*well-to-do"),
        sub("It is", "vital", "that you take this medicine.", "essential",
            ["lively", "optional", "violent"], instr=b, join=True),
        sub("The children were", "eager", "to open their presents.", "keen",
            ["unwilling", "afraid", "early"]),
        sub("This cheese tastes", "peculiar", ".", "strange",
            alts="odd*weird*funny*unusual*bizarre", instr=bt, join=True),
        sub("The lake was", "tranquil", "at dawn.", "calm",
            alts="peaceful*still*quiet*placid*serene*smooth*flat"),
        sub("After the match the players were", "exhausted", ".", "worn out",
            ["excited", "bored", "relaxed"], instr=b, join=True),
        sub("The instructions were", "vague", ".", "unclear", ["clear", "detailed", "vain"]),
        sub("Your answer is", "accurate", ".", "correct", alts="right*precise*exact*spot on",
            instr=bt),
        sub("Careful with that box; the contents are", "fragile", ".", "breakable",
            ["fragrant", "heavy", "flexible"], instr=b, join=True),
        sub("My brother is", "furious", "with me.", "very angry",
            ["curious", "very worried", "very funny"]),
    ], note="""
SYNONYMS: ADJECTIVES

Many adjectives have synonyms that are stronger or weaker.
    cold - freezing, hungry - starving, dirty - filthy
    The water was cold. The water was freezing!
Words such as freezing and starving already mean "very", so we do
not put very before them. We say "absolutely freezing".

Some adjectives have a formal synonym for writing:
    big - substantial, clever - intelligent, happy - content

Some synonyms go better with some nouns:
    a heavy smoker (not a strong smoker)
    strong tea (not powerful tea)

When a synonym begins with a vowel sound, a becomes an:
    a sad film - an unhappy film
""")
    u = "Write a phrasal verb that means the same as the underlined word or words."
    uc = "Choose the phrasal verb that means the same as the underlined word."
    write("Synonyms 4", 2, [
        sub("They have", "postponed", "the meeting until Friday.", "put off",
            alts="put back*moved back*pushed back", instr=u, join=True),
        sub("She refused to", "tolerate", "such rude behaviour.", "put up with",
            alts="stand for"),
        sub("Did you", "discover", "who sent the flowers?", "find out",
            alts="work out*figure out", instr=u, join=True),
        sub("It took him weeks to", "recover from", "the flu.", "get over",
            alts="shake off"),
        sub("The match was", "cancelled", "because of the rain.", "called off",
            ["put on", "called up", "set off"], instr=uc, join=True),
        sub("She", "resembles", "her father.", "takes after",
            ["looks after", "takes up", "gets on with"]),
        sub("Please", "continue", "with your work.", "carry on",
            alts="go on*get on*keep on*press on", instr=u, join=True),
        sub("The fireworks", "exploded", "over the river.", "went off", alts="blew up"),
        sub("The police are", "investigating", "the robbery.", "looking into",
            ["looking after", "looking up", "looking for"], instr=uc, join=True),
        sub("I", "invented", "an excuse for being late.", "made up",
            ["made out", "made off", "put up"]),
        sub("My grandparents", "raised", "five children.", "brought up",
            ["brought down", "grew up", "took over"], instr=uc),
        sub("Can you", "collect", "the children from school?", "pick up", instr=u,
            join=True),
        sub("Our flight", "departed", "two hours late.", "took off"),
    ], note="""
SYNONYMS: PHRASAL VERBS

A phrasal verb is a verb with a small word such as up, off, out or
on. Many one-word verbs have a phrasal verb as a synonym. The
phrasal verb is usually more informal, and it is what most people
say in everyday English.

    arrive - turn up: He turned up at midnight.
    refuse - turn down: She turned down the offer.
    stop doing - give up: I gave up chocolate for a month.
    find by chance - come across: I came across an old photo.
    visit for a short time - drop in: Drop in any time!

The phrasal verb changes its tense like any other verb:
    turn up - turned up - has turned up

With many phrasal verbs, a short word such as it, him or them goes
between the two parts:
    She turned it down. (not: She turned down it.)
""")


def antonyms():
    c = "Choose the opposite of the underlined word."
    t = "Write the opposite of the underlined word."
    write("Antonyms 1", 2, [
        sub("She has a", "temporary", "job at the bank.", "permanent", instr=t, join=True),
        sub("The jury decided that he was", "guilty", ".", "innocent", alts="not guilty"),
        sub("What is the", "maximum", "number of guests?", "minimum", instr=t, join=True),
        sub("Check the", "arrival", "time on your ticket.", "departure"),
        sub("He is", "optimistic", "about the future.", "pessimistic",
            ["hopeful", "confident", "positive"], instr=c, join=True),
        sub("The museum has many", "ancient", "objects.", "modern",
            ["antique", "old", "historic"]),
        sub("She decided to", "accept", "the job offer.", "refuse",
            alts="reject*decline*turn down", instr=t, join=True),
        sub("My uncle is very", "generous", "with his money.", "mean",
            alts="stingy*tight*miserly*tight-fisted*careful*ungenerous*parsimonious"),
        sub("Our new maths teacher is very", "strict", ".", "lenient",
            ["severe", "harsh", "stern"], instr=c),
        sub("The hotel is in a", "noisy", "part of town.", "quiet",
            alts="peaceful*calm*tranquil*silent*restful*sleepy", instr=t, join=True),
        sub("This knife is", "blunt", ".", "sharp"),
        sub("Prices are expected to", "increase", "next year.", "fall",
            alts="decrease*drop*go down*come down*decline", instr=t),
    ], note="""
ANTONYMS

Antonyms are words with opposite meanings:
    wide - narrow, cheerful - gloomy, victory - defeat

Some opposites are made with a prefix:
    kind - unkind, patient - impatient, honest - dishonest,
    legal - illegal, regular - irregular
But many words have no such form, and the opposite is a different
word: we cannot add a prefix to wide; its opposite is narrow.

Some opposites have steps in between:
    freezing - cold - cool - warm - hot - boiling
Others have nothing in between: a door is open or shut, a light is
on or off.

A word can have more than one opposite. Think about what the word
means in its sentence, and choose an opposite that fits there:
    a light bag - a heavy bag
    a light colour - a dark colour
""")
    r = "Choose the opposite of the word in red."
    rt = "Write the opposite of the word in red."
    write("Antonyms 2", 3, [
        sub("There was", "heavy", "traffic on the motorway.", "light", alts="little",
            instr=rt, join=True),
        sub("This bread is", "fresh", ".", "stale", alts="old"),
        sub("My brother is a", "light", "sleeper.", "heavy", alts="sound*deep", instr=rt,
            join=True),
        sub("The shop sells", "second-hand", "furniture.", "new",
            alts="brand-new*brand new"),
        sub("I like my tea", "strong", ".", "weak", ["soft", "thin", "poor"], instr=r,
            join=True),
        sub("The steak was", "tough", ".", "tender", ["weak", "gentle", "easy"]),
        sub("This wine is too", "sweet", "for me.", "dry", ["sugary", "salty", "strong"],
            instr=r, join=True),
        sub("We had a very", "mild", "winter.", "harsh", ["strong", "hot"]),
        sub("The sea was", "rough", "this morning.", "calm", ["stormy", "soft", "easy"],
            instr=r, join=True),
        sub("She has a", "deep", "voice.", "high", ["shallow", "low"]),
        sub("He was wearing a", "loose", "jumper.", "tight",
            alts="tight-fitting*close-fitting*fitted", instr=rt, join=True),
        sub("I've got a", "dull", "pain in my back.", "sharp", alts="stabbing*shooting"),
    ], note="""
ANTONYMS THAT DEPEND ON THE NOUN

Many adjectives have more than one opposite. The right one depends
on the noun that comes after it.

    fair hair - dark hair
    a fair decision - an unfair decision
    a hard chair - a soft chair
    a hard question - an easy question
    rich food - plain food
    a rich man - a poor man

So before you choose an opposite, look at the noun, and ask what
the adjective means with it. A "hard" chair is not difficult; it is
not soft.

Learn adjectives together with their nouns, in pairs of opposites:
    a narrow street - a wide street
    a short visit - a long visit
""")


def look_alikes():
    c = "Choose the right word."
    write("Look-alikes 1", 0, [
        gap("The cold weather can", "affect", "your health.", ["effect"], instr=c,
            join=True),
        gap("The medicine had no", "effect", "on me.", ["affect"]),
        gap("Don't", "lose", "your ticket.", ["loose"], instr=c, join=True),
        gap("One of my teeth is", "loose", ".", ["lose"]),
        gap("The film was", "quite", "good, but too long.", ["quiet", "quit"], instr=c,
            join=True),
        gap("Please be", "quiet", "in the library.", ["quite", "quit"]),
        gap("Can you give me some", "advice", "?", ["advise"], instr=c, join=True),
        gap("I would", "advise", "you to book early.", ["advice"]),
        gap("We had ice cream for", "dessert", ".", ["desert"], instr=c, join=True),
        gap("Camels can live in the", "desert", ".", ["dessert"]),
        gap("Take a deep", "breath", "and relax.", ["breathe"], instr=c, join=True),
        gap("I can't", "breathe", "in this smoky room.", ["breath"]),
        gap("I'll call you back", "later", ".", ["latter"], instr=c, join=True),
        gap("Of tea and coffee, I prefer the", "latter", ".", ["later"]),
    ], note="""
WORDS THAT LOOK ALIKE

Some words look nearly the same: one letter is different, or the
letters are in another order. But they do not sound the same, and
their meanings are different. Say them aloud to hear the difference.

    price (what you pay) - prize (what you win)
    The price of the car was high. She won first prize.

    bath (a noun, or to wash in a bath) - bathe (to swim, or to wash
    a part of your body)
    I had a hot bath. Bathe the cut in warm water.

Often one of the pair is a noun and the other a verb. Look at the
words around the gap: after a, the, some or my you need a noun;
after to, can, will or I you usually need a verb.
""")
    a = "One word in each sentence is a look-alike of the right word. Correct it."
    write("Look-alikes 2", 7, [
        change("Everyone came accept Tom.", "Everyone came except Tom.", instr=a, join=True),
        change("She bought a cake to the party.", "She brought a cake to the party.",
               alts="She bought a cake for the party.", join=True),
        change("I write in my dairy every night.", "I write in my diary every night."),
        change("The personal department deals with holiday requests.",
               "The personnel department deals with holiday requests.", instr=a,
               join=True),
        change("He was conscience but very confused.", "He was conscious but very confused.",
               join=True),
        change("The police made a through search.", "The police made a thorough search."),
        change("She hung her cloths in the wardrobe.", "She hung her clothes in the wardrobe.",
               instr=a, join=True),
        change("Measure the angel with a protractor.", "Measure the angle with a protractor.",
               join=True),
        change("Moral in the team is very low.", "Morale in the team is very low."),
        change("This devise measures your heart rate.", "This device measures your heart rate.",
               instr=a, join=True),
        change("They decided to adapt a baby girl.", "They decided to adopt a baby girl.",
               join=True),
        change("The tree was struck by lightening.", "The tree was struck by lightning."),
    ], note="""
LOOK-ALIKE WORDS IN WRITING

These pairs of words are easy to confuse when you write, because
the spelling is almost the same. A spell checker will not help:
both words are real words.

    human - a person: Humans need sleep.
    humane - kind, causing no pain: a humane way to catch mice

    costume - clothes for a play or a party: a pirate costume
    custom - something people usually do: an old custom

Tips:
  - Say both words aloud. Most of these pairs sound different.
  - Ask what kind of word the sentence needs: a noun, a verb or an
    adjective.
  - Make up a short sentence for each word of a pair and learn them
    together.
""")


# ---- Idioms ----

def similes():
    h = "Join the two halves to make a simile."
    write("As similes 1", 11, [
        pair("as busy as", "a bee", h),
        pair("as cold as", "ice"),
        pair("as light as", "a feather"),
        pair("as blind as", "a bat"),
        pair("as cool as", "a cucumber"),
        pair("as fit as", "a fiddle"),
        pair("as flat as", "a pancake"),
        pair("as good as", "gold"),
        pair("as quiet as", "a mouse"),
        pair("as strong as", "an ox"),
        pair("as white as", "snow"),
        pair("as old as", "the hills"),
    ], note="""
AS SIMILES

A simile compares one thing with another. Many English similes have
the pattern as + adjective + as + noun:
    as sweet as honey
    as gentle as a lamb

The simile means "very" + the adjective. "The tea was as sweet as
honey" means that the tea was very sweet.

These similes are fixed: we always use the same noun. We say "as
gentle as a lamb", never "as gentle as a sheep", even though
sheep can be gentle too.

Similes make speech and writing more lively, but they are a little
informal. Use them in stories, letters to friends and conversation
rather than in a report.
""")
    c = "Choose the word that completes the simile."
    write("As similes 2", 0, [
        gap("With no rain for weeks, the soil was as dry as a", "bone", ".",
            ["stone", "brick"], instr=c, join=True),
        gap("Don't argue with Aunt Jo; she's as hard as", "nails", ".", ["bricks", "wood"]),
        gap("He's as keen as", "mustard", "to start his new job.", ["pepper", "honey"],
            instr=c, join=True),
        gap("She went as", "pale", "as a ghost when she heard the news.", ["brown", "red"]),
        gap("He's as proud as a", "peacock", "of his new car.", ["lion", "parrot"], instr=c,
            join=True),
        gap("She went as red as a", "beetroot", "when he kissed her.", ["carrot", "potato"]),
        gap("Have a rest and you'll be as right as", "rain", "tomorrow.", ["snow", "sun"],
            instr=c, join=True),
        gap("Your money is as safe as", "houses", "in this bank.", ["castles", "banks"]),
        gap("He won't change his mind; he's as", "stubborn", "as a mule.",
            ["strong", "stupid"], instr=c, join=True),
        gap("She eats very little and is as thin as a", "rake", ".", ["rope", "snake"]),
        gap("Come and sit by the fire and get as warm as", "toast", ".", ["bread", "soup"],
            instr=c, join=True),
        gap("When I gave him the tickets, he was as pleased as", "Punch", ".",
            ["Judy", "a king"]),
    ], note="""
AS SIMILES

In conversation the first "as" is often left out:
    "How's your grandad?" - "Sharp as a razor!"
    The new boss is steady as a rock.
The meaning does not change.

Some similes are about people's bodies or feelings:
    as hungry as a wolf, as happy as a lark
Others describe things:
    as black as coal, as stiff as a board

Many of these similes are very old. The nouns in them come from
country life, the kitchen or old stories, so some of them may seem
strange today. That is one more reason to learn each simile as a
whole, like a single word.
""")
    write("As similes 3", 11, [
        pair("as brave as", "a lion", h),
        pair("as clear as", "mud"),
        pair("as dead as", "a dodo"),
        pair("as deaf as", "a post"),
        pair("as easy as", "pie"),
        pair("as fresh as", "a daisy"),
        pair("as mad as", "a hatter"),
        pair("as sly as", "a fox"),
        pair("as smooth as", "silk"),
        pair("as sober as", "a judge"),
        pair("as wise as", "an owl"),
        pair("as quick as", "lightning"),
    ], note="""
AS SIMILES

Most as similes simply mean "very": as sweet as honey means very
sweet. But a few are jokes, and mean the opposite of what they
seem to say:
    as useful as a chocolate teapot
A teapot made of chocolate would melt, so it is not useful at all.
People say it about a tool or a plan that does not work.

Some similes come from old beliefs and old stories:
    as poor as a church mouse - a mouse in a church finds no food
    as bright as a button - old buttons were polished until they
    shone, and "bright" also means clever

When you meet a new simile, ask yourself: does it mean "very", or
is it a joke?
""")
    write("As similes 4", 0, [
        gap("He jogs every morning at six, as", "regular", "as clockwork.",
            ["quick", "steady"], instr=c, join=True),
        gap("Those two are as thick as", "thieves", ".", ["robbers", "friends"]),
        gap("The baby was as snug as a bug in a", "rug", ".", ["mug", "bed"], instr=c,
            join=True),
        gap("He walked in as bold as", "brass", "and took my seat.", ["gold", "iron"]),
        gap("Now the exams are over, I feel as free as a", "bird", ".", ["fish", "cloud"],
            instr=c, join=True),
        gap("It's as plain as", "day", "that she likes him.", ["night", "water"]),
        gap("The little girl looked as pretty as a", "picture", ".", ["poem", "song"],
            instr=c, join=True),
        gap("I turned round and there he was, as large as", "life", ".",
            ["a house", "a lion"]),
        gap("The doctor says my heart is as sound as a", "bell", ".", ["drum", "clock"],
            instr=c, join=True),
        gap("My grandmother is ninety and as tough as old", "boots", ".",
            ["shoes", "socks"]),
        gap("After the flu I was as", "weak", "as a kitten.", ["soft", "quiet"], instr=c,
            join=True),
        gap("You can never catch him out; he's as slippery as an", "eel", ".",
            ["owl", "otter"]),
        gap("This suitcase is as heavy as", "lead", ".", ["gold", "coal"], instr=c),
    ], note="""
AS SIMILES

Some similes compare with things that seem strange today, and you
simply have to learn them as they are:
    as neat as a new pin (a pin straight from the packet)
    as nutty as a fruitcake (a little crazy)

Some similes are used mostly about people:
    as white as a sheet - a person who has had a shock
    as green as grass - a person who has no experience

A simile does not always mean what its adjective means: as sick as
a parrot means very disappointed (often said about football), not
ill.

Similes with like are also common: she sleeps like a log, he eats
like a horse. Here there is no adjective; like + noun follows the
verb.
""")


def question_tags():
    t = "Write the question tag."
    c = "Choose the right question tag."
    write("Question tags - present", 0, [
        typed("Your sister works in a hospital,", "doesn't she", "?",
              alts="does she not*does she not?", instr=t, join=True),
        typed("You aren't coming with us,", "are you", "?", join=True),
        typed("It's a lovely day,", "isn't it", "?", alts="is it not*is it not?"),
        typed("Tom doesn't eat meat,", "does he", "?", instr=t, join=True),
        typed("They're playing tennis,", "aren't they", "?",
              alts="are they not*are they not?", join=True),
        typed("You've been to Paris,", "haven't you", "?", alts="have you not*have you not?"),
        typed("There's a bank near here,", "isn't there", "?",
              alts="is there not*is there not?", instr=t, join=True),
        typed("She hasn't finished yet,", "has she", "?", join=True),
        typed("He's working late tonight,", "isn't he", "?", alts="is he not*is he not?"),
        typed("He's lost his keys again,", "hasn't he", "?", alts="has he not*has he not?",
              instr=t),
        gap("Nobody likes him,", "do they", "?", ["does it", "don't they"], instr=c,
            join=True),
        gap("Everyone knows the answer,", "don't they", "?", ["doesn't it", "don't we"],
            join=True),
        gap("This is your coat,", "isn't it", "?", ["isn't this", "is it"]),
        gap("Your parents never watch TV,", "do they", "?", ["don't they", "do them"],
            instr=c, join=True),
        gap("Nothing is impossible,", "is it", "?", ["isn't it", "is nothing"], join=True),
        gap("These flowers smell lovely,", "don't they", "?",
            ["doesn't it", "aren't they"]),
    ], note="""
QUESTION TAGS IN THE PRESENT

A question tag is a short question at the end of a sentence. We use
it to check something we think is true, or to ask someone to agree.

A positive sentence has a negative tag, and a negative sentence a
positive tag:
    You're cold, aren't you?
    She isn't here, is she?

The tag repeats the helping verb (am, is, are, have, has) and uses a
pronoun, not a noun:
    Your brother has left, hasn't he?
With the present simple, the tag uses do, does, don't or doesn't:
    You like jazz, don't you?
    Anna lives in York, doesn't she?

Watch out for 's: it can be is or has.
    She's tired, isn't she? (she is)
    She's seen it, hasn't she? (she has)

Words such as never, hardly, nobody and nothing make a sentence
negative, so the tag is positive:
    He never cooks, does he?
After nobody, somebody and everyone the tag uses they; after this,
that and nothing it uses it. After there is, the tag is there.

Falling voice: you are sure and want agreement.
Rising voice: you really want to know.
""")
    p = "Choose the right question tag."
    write("Question tags - past", 8, [
        ask("You saw the match last night, ...?", "didn't you",
            ["wasn't you", "hadn't you", "saw you not"], instr=p, join=True),
        ask("She wasn't at the party, ...?", "was she", ["wasn't she", "did she", "didn't she"]),
        ask("They were living in Spain then, ...?", "weren't they",
            ["didn't they", "wasn't they", "hadn't they"], instr=p, join=True),
        ask("He didn't pass his driving test, ...?", "did he", ["didn't he", "was he", "had he"]),
        ask("You used to live near here, ...?", "didn't you",
            ["wasn't you", "haven't you", "don't you"], instr=p, join=True),
        ask("Nobody phoned while I was out, ...?", "did they",
            ["didn't they", "did it", "didn't it"]),
        ask("The film had already started, ...?", "hadn't it",
            ["didn't it", "wasn't it", "hasn't it"], instr=p, join=True),
        ask("We had to wait for ages, ...?", "didn't we", ["weren't we", "wasn't we", "hadn't us"]),
        ask("She hardly said a word, ...?", "did she", ["didn't she", "hardly she", "was she"],
            instr=p, join=True),
        ask("It was a great concert, ...?", "wasn't it", ["didn't it", "isn't it", "weren't it"]),
        ask("You never told him the truth, ...?", "did you",
            ["didn't you", "told you", "were you"], instr=p, join=True),
        ask("Everyone enjoyed the meal, ...?", "didn't they",
            ["didn't it", "didn't everyone", "weren't they"]),
        ask("There was a lot of traffic, ...?", "wasn't there",
            ["wasn't it", "weren't there", "didn't it"], instr=p, join=True),
        ask("You'd met her before, ...?", "hadn't you",
            ["wouldn't you", "didn't you", "weren't you"]),
    ], note="""
QUESTION TAGS IN THE PAST

The rules are the same as in the present: a positive sentence has
a negative tag, a negative sentence a positive tag, and the tag
uses a pronoun.

Past simple: the tag uses did or didn't.
    Sam rang you, didn't he?
    They didn't win, did they?
Was and were, in the past simple or the past continuous, come
back in the tag:
    The shop was shut, wasn't it?
    You weren't sleeping, were you?
Past perfect: the tag uses had.
    She had gone home, hadn't she?
Used to and had to take did in the tag:
    He used to smoke, didn't he?

Be careful with 'd: it can be had or would.
    You'd seen it, hadn't you? (you had)

Never, hardly, nobody and nothing make the tag positive:
    Nobody saw us, did they?
""")
    write("Question tags - other", 0, [
        typed("You can swim,", "can't you", "?", alts="can you not*can you not?", instr=t,
              join=True),
        typed("She won't be late,", "will she", "?", join=True),
        typed("We should leave soon,", "shouldn't we", "?",
              alts="should we not*should we not?"),
        typed("You've got a car,", "haven't you", "?", alts="have you not*have you not?",
              instr=t, join=True),
        typed("Let's have a break,", "shall we", "?", join=True),
        typed("I'm right about this,", "aren't I", "?", alts="am I not*am I not?"),
        typed("He'd love to come,", "wouldn't he", "?", alts="would he not*would he not?",
              instr=t, join=True),
        typed("They couldn't hear us,", "could they", "?", join=True),
        typed("You'll help me,", "won't you", "?", alts="will you not*will you not?"),
        typed("I'm not too late,", "am I", "?", instr=t),
        gap("Pass me the salt,", "will you", "?", ["do you", "don't you", "are you"], instr=c,
            join=True),
        gap("Don't forget to call me,", "will you", "?", ["won't you", "do you", "don't you"]),
        gap("Let's not argue about it,", "shall we", "?", ["will we", "let we", "don't we"],
            instr=c),
        gap("Nobody can open it,", "can they", "?", ["can't they", "can't it", "can it"],
            instr=c, join=True),
        gap("You haven't got any change,", "have you", "?", ["do you", "haven't you", "got you"]),
    ], note="""
QUESTION TAGS: MODALS AND SPECIAL CASES

Modal verbs (can, could, will, would, should, might) come back in
the tag:
    Ben can drive, can't he?
    It might rain, mightn't it?
    You wouldn't tell anyone, would you?
Will not is won't in the tag: She'll phone, won't she?

Have got: the tag uses have or has.
    He's got a dog, hasn't he?

Special cases:
  - I am ... has the tag aren't I:
    I'm on the list, aren't I?
    But a negative sentence is regular: I'm not on it, am I?
  - Let's ... has the tag shall we:
    Let's go for a walk, shall we?
  - An order or a request often has will you (also would you,
    can you, could you or won't you, to sound friendly):
    Open the door, would you?
    After a negative order, use will you:
    Don't be late, will you?
  - Nobody, somebody and everybody take they in the tag.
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

A proverb is a short, old saying that most people in a country
know. It gives advice, or says something that people believe is
true about life. Many proverbs use a picture from everyday life,
such as animals, food or the weather, to make their point.

    Many hands make light work.
      = When lots of people help, a job is soon done.
    Don't put all your eggs in one basket.
      = Don't risk everything on one plan.
    A stitch in time saves nine.
      = Mend a small problem now, before it grows.
    Birds of a feather flock together.
      = People who are alike spend time together.

Proverbs are fixed: we do not change their words. We say "Many
hands make light work", not "Lots of hands make work light".

People often say only the first part of a proverb, because everyone
knows the rest: "Oh well, birds of a feather ..."

Some proverbs seem to say opposite things:
    Absence makes the heart grow fonder.
    Out of sight, out of mind.
Both can be true; it depends on the people.
""")


def build():
    there_their_2()
    whos_and_whose()
    sound_alikes()
    synonyms()
    antonyms()
    look_alikes()
    similes()
    question_tags()
    proverbs()
