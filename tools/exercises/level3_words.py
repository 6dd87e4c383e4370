"""Language Level 3, Other words."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


# ---- Adjectives ----

def comparison():
    t = "Write the comparative form of the adjective in brackets."
    c = "Choose the right word or words."
    write("Comparison", 0, [
        typed("This suitcase is much", "heavier", "than mine.", hint="heavy", instr=t,
              join=True),
        typed("The second exam was", "easier", "than the first.", hint="easy", join=True),
        typed("Tickets are getting", "more expensive", "every year.",
              hint="expensive"),
        typed("Her new flat is", "bigger", "than her old one.", hint="big", instr=t,
              join=True),
        typed("The weather is", "worse", "today than it was yesterday.", hint="bad",
              join=True),
        typed("The station was", "further", "away than we thought.", alts="farther",
              hint="far"),
        typed("This chair is", "more comfortable", "than the sofa.", hint="comfortable",
              instr=t, join=True),
        typed("My sister is two years", "older", "than me.", hint="old", join=True),
        typed("People here are", "friendlier", "than in the city.",
              alts="more friendly", hint="friendly"),
        typed("The new motorway is", "wider", "than the old road.", hint="wide", instr=t,
              join=True),
        typed("I feel much", "better", "than I did last week.", hint="good"),
        gap("Your coffee isn't as strong", "as", "mine.", ["than", "like", "that"], instr=c,
            join=True),
        gap("The film was", "far", "better than the book.", ["very", "more", "too"]),
        gap("The", "more", "you practise, the easier it gets.", ["most", "much", "many"],
            instr=c, join=True),
        gap("It's getting", "colder and colder", ".", ["more and more cold", "colder and cold"]),
        gap("This phone is", "twice as", "expensive as that one.",
            ["twice more", "double as", "two more"], instr=c),
    ], note="""
COMPARATIVES

We use a comparative to compare two people or things.

Short adjectives (one syllable) add -er:
    cheap - cheaper, small - smaller, safe - safer
One vowel before one consonant at the end: double the consonant.
    fat - fatter, sad - sadder
A consonant and -y at the end: change y to i and add -er.
    busy - busier, lucky - luckier
Most adjectives of two syllables, and all longer ones, use more:
    more careful, more modern, more interesting
A few two-syllable adjectives can take either form:
    cleverer or more clever, quieter or more quiet
Three adjectives are irregular:
    good - better, bad - worse, far - further (or farther)

After a comparative we use than: A taxi is quicker than the bus.
Much, far, a lot and even make the difference bigger:
    The hotel was a lot nicer than it looked in the photos.
A bit, a little and slightly make it smaller.

as ... as says that two things are the same:
    He is as tall as his father.
not as ... as (or not so ... as) says that they are not the same.
Twice as, three times as ... show how big the difference is.
Two comparatives joined by and show a change:
    The queue got longer and longer.
The + comparative ..., the + comparative ... shows that one thing
changes with another:  The sooner we leave, the sooner we arrive.
""")


def superlatives():
    i = "Rewrite each sentence with a superlative. Begin with the words given."
    write("Superlatives", 12, [
        change("No other building in the city is as tall as this one.",
               "This is the tallest building in the city.",
               alts="This is the highest building in the city.", start="This is the",
               instr=i, join=True),
        change("We have never seen such a boring film.",
               "It is the most boring film we have ever seen.",
               alts="It is the most boring film we've ever seen."
                    "*It is the most boring film that we have ever seen."
                    "*It is the most boring film that we've ever seen."
                    "*It's the most boring film we have ever seen."
                    "*It's the most boring film we've ever seen."
                    "*It's the most boring film that we have ever seen."
                    "*It's the most boring film that we've ever seen.",
               start="It is the"),
        change("Nobody in our class is younger than Maria.",
               "Maria is the youngest in our class.",
               alts="Maria is the youngest person in our class."
                    "*Maria is the youngest student in our class."
                    "*Maria is the youngest pupil in our class."
                    "*Maria is the youngest one in our class.",
               start="Maria is the", instr=i, join=True),
        change("All the other hotels were cheaper than ours.",
               "Our hotel was the most expensive.",
               alts="Our hotel was the most expensive one."
                    "*Our hotel was the most expensive of all."
                    "*Our hotel was the most expensive of them all."
                    "*Our hotel was the most expensive hotel."
                    "*Our hotel was the dearest."
                    "*Our hotel was the dearest one."
                    "*Our hotel was the dearest of all.",
               start="Our hotel was the"),
        change("She has never had a worse cold than this one.",
               "This is the worst cold she has ever had.",
               alts="This is the worst cold she's ever had."
                    "*This is the worst cold that she has ever had."
                    "*This is the worst cold that she's ever had.",
               start="This is the", instr=i, join=True),
        change("No other player in the team is as fast as Lucy.",
               "Lucy is the fastest player in the team.",
               alts="Lucy is the quickest player in the team."
                    "*Lucy is the fastest player on the team."
                    "*Lucy is the quickest player on the team."
                    "*Lucy is the fastest in the team.*Lucy is the quickest in the team."
                    "*Lucy is the fastest on the team.*Lucy is the quickest on the team.",
               start="Lucy is the"),
        change("We have never met anyone as kind as your mother.",
               "Your mother is the kindest person we have ever met.",
               alts="Your mother is the kindest person we've ever met."
                    "*Your mother is the kindest person that we have ever met."
                    "*Your mother is the kindest person that we've ever met."
                    "*Your mother is the kindest woman we have ever met."
                    "*Your mother is the kindest woman we've ever met."
                    "*Your mother is the kindest woman that we have ever met."
                    "*Your mother is the kindest woman that we've ever met.",
               start="Your mother is the", instr=i, join=True),
        change("There is no better restaurant in town than this.",
               "This is the best restaurant in town.",
               alts="This is the best restaurant in the town.", start="This is the"),
        change("Sunday was hotter than any other day this year.",
               "Sunday was the hottest day of the year.",
               alts="Sunday was the hottest day this year."
                    "*Sunday was the hottest day of this year.",
               start="Sunday was the", instr=i, join=True),
        change("All the other questions were easier than this one.",
               "This was the hardest question.",
               alts="This was the most difficult question."
                    "*This was the toughest question."
                    "*This was the trickiest question."
                    "*This was the hardest question of all."
                    "*This was the most difficult question of all."
                    "*This was the hardest one."
                    "*This was the most difficult one.",
               start="This was the"),
        change("The other flats we saw all cost more than this one.",
               "This was the cheapest flat we saw.",
               alts="This was the cheapest flat that we saw."
                    "*This was the cheapest one we saw.*This was the cheapest one that we saw."
                    "*This was the least expensive flat we saw."
                    "*This was the least expensive flat that we saw.",
               start="This was the", instr=i, join=True),
        change("No country in the world is bigger than Russia.",
               "Russia is the biggest country in the world.",
               alts="Russia is the largest country in the world.", start="Russia is the"),
        change("Few cities in Europe are as beautiful as Prague.",
               "Prague is one of the most beautiful cities in Europe.",
               start="Prague is one of the", instr=i),
    ], note="""
SUPERLATIVES

We use a superlative to say that one person or thing is more ...
than all the others in a group. It usually has "the" before it
(or a word such as my, our or Tom's).

Short adjectives add -est:
    long - the longest, nice - the nicest
    sad - the saddest (double the last consonant)
    busy - the busiest (y becomes i)
Longer adjectives use the most, or the least:
    the most famous, the most important, the least interesting
Irregular:
    good - the best, bad - the worst, far - the furthest

After a superlative we often say where or when:
    the oldest pub in the village, the wettest month of the year
We often use it with the present perfect and ever:
    That was the funniest joke I've ever heard.
One of the + superlative + a plural noun:
    She is one of the richest women in the country.

Two sentences can say the same thing:
    No other shop is as friendly as this one.
    This is the friendliest shop.
""")


# ---- Adverbs ----

def adverbs_in_ly():
    t = "Write the adverb that comes from the adjective in brackets."
    write("Adverbs in -ly", 0, [
        typed("She smiled", "happily", "at the baby.", hint="happy", instr=t, join=True),
        typed("The roads are icy, so drive", "carefully", ".", hint="careful", join=True),
        typed("He", "gently", "lifted the injured bird.", hint="gentle"),
        typed("The team played", "terribly", "in the first half.", hint="terrible", instr=t,
              join=True),
        typed("The price of fuel rose", "dramatically", "last year.", hint="dramatic",
              join=True),
        typed("I", "fully", "agree with you.", hint="full"),
        typed("I am", "truly", "sorry for what happened.", hint="true", instr=t, join=True),
        typed("The doors open", "automatically", ".", hint="automatic", join=True),
        typed("She answered the question", "honestly", ".", hint="honest"),
        typed("The little girl looked at me", "shyly", ".", hint="shy", instr=t, join=True),
        typed("The children waited", "patiently", "for the bus.", hint="patient", join=True),
        typed("It's", "simply", "too expensive.", hint="simple"),
        typed("He", "angrily", "slammed the door.", hint="angry", instr=t, join=True),
        typed("The plan worked", "perfectly", ".", hint="perfect"),
        gap("He smiled at me", "in a friendly way", ".", ["friendly", "in friendly way"],
            instr="Choose the right words."),
    ], note="""
ADVERBS OF MANNER

An adverb of manner tells us how something happens. Most of them are
made by adding -ly to an adjective:
    quick - quickly, sad - sadly, hopeful - hopefully

Spelling:
A consonant and -y at the end: y becomes i.
    lucky - luckily, easy - easily
But one-syllable words in -y usually keep the y:
    sly - slyly, wry - wryly
Words that end in le: the e becomes y.
    probable - probably, humble - humbly
Words that end in ll: add only y.
    dull - dully
A few words drop their final e:
    due - duly, whole - wholly
Words that end in c, such as tragic: add -ally.
    tragic - tragically, scientific - scientifically
    (one common exception: public - publicly)

Some adjectives already end in -ly: lively, lovely, silly, ugly,
cowardly. They have no adverb of their own, so we say "in a ... way":
    She danced in a lively way.

After verbs such as be, seem, feel, taste, and look when it means
seem, we use an adjective, not an adverb:
    The soup tastes good.  She looks calm.
""")


def other_adverbs():
    i = "Choose the right answer."
    write("Other adverbs", 8, [
        ask("Which sentence means that Tom does almost no work?", "Tom hardly works.",
            ["Tom works hard.", "Tom works hardly."], instr=i, join=True),
        ask("Have you heard from Anna ...?", "lately", ["late", "latest"]),
        ask("The bird flew ... above the trees.", "high", ["highly", "height"], instr=i,
            join=True),
        ask("Everyone speaks very ... of the new doctor.", "highly", ["high", "higher"]),
        ask("You played really ... today!", "well", ["good", "better"], instr=i, join=True),
        ask("The train was ..., so we waited an hour.", "late", ["lately", "latest"]),
        ask("She ... missed the bus; she got on just in time.", "nearly",
            ["near", "nearby"], instr=i, join=True),
        ask("Which sentence means that the tickets cost nothing?", "You can get in free.",
            ["You can get in freely.", "You can freely get in."]),
        ask("Go ... on, then turn left at the lights.", "straight",
            ["straightly", "strait"], instr=i, join=True),
        ask("The next train will arrive ... at platform 2.", "shortly",
            ["short", "shorter"]),
        ask("The guests at the wedding were ... from Spain.", "mostly",
            ["most", "almost"], instr=i, join=True),
        ask("Which sentence is right?", "He drives too fast.",
            ["He drives too fastly.", "He too fast drives."]),
        ask("I ... know him; we've only met once.", "hardly", ["hard", "nearly"], instr=i,
            join=True),
        ask("The baby is ... asleep in her cot.", "fast", ["quickly", "fastly"]),
        ask("Someone has left the back door ... open.", "wide", ["widely", "wideness"],
            instr=i),
    ], note="""
ADVERBS THAT LOOK LIKE ADJECTIVES

Some adverbs have the same form as their adjectives:
    fast, hard, early, late, high, low, straight, wide, free
    a fast car - She runs fast.
    an early train - We left early.
The adverb of good is well:
    He is a good cook. He cooks well.
    (Well is also an adjective: it means "in good health".)

Be careful: adding -ly to some of these words gives a word with
another meaning.
    hard means with a lot of effort; hardly means almost not.
    late means not on time; lately means recently.
    high means far above the ground; highly means very, or very well.
    near means not far; nearly means almost.
    short can mean suddenly; shortly means soon.
    most means more than all the others; mostly means mainly.
    free means without paying; freely means without limits.
    wide means fully, or far apart; widely means in many places.

A few fixed phrases use the short form: wide awake, sit tight.

    We worked hard all day.  We hardly spoke all day.
""")


def comparison_of_adverbs():
    t = "Write the comparative form of the adverb in brackets."
    c = "Choose the right word or words."
    write("Comparison of adverbs", 0, [
        typed("Could you speak a little", "more slowly", "?", alts="slower", hint="slowly",
              instr=t, join=True),
        typed("She runs", "faster", "than anyone else in her class.", hint="fast",
              join=True),
        typed("I work", "harder", "now than I did at school.", hint="hard"),
        typed("He plays the guitar", "better", "than his teacher!", hint="well", instr=t,
              join=True),
        typed("The team played", "worse", "than ever on Saturday.", hint="badly",
              join=True),
        typed("We got up", "earlier", "than usual.", hint="early"),
        typed("You should drive", "more carefully", "in the rain.", hint="carefully",
              instr=t, join=True),
        typed("My sister visits our parents", "more often", "than I do.", hint="often",
              join=True),
        typed("She answered", "more politely", "than I expected.", hint="politely"),
        typed("The bus came", "later", "than it usually does.", hint="late", instr=t),
        gap("Tom walked", "further", "than the others.", ["more far", "farer"], instr=c,
            join=True),
        gap("The", "harder", "you try, the better you will do.",
            ["hardest", "more hard", "hardly"]),
        gap("She sings", "less", "loudly than her sister.", ["fewer", "little", "least"],
            instr=c, join=True),
        gap("Of all my friends, Jo lives", "the furthest", "away.",
            ["the most far", "the farer"]),
        gap("I can't run", "as fast", "as you.", ["as fastly", "so fastly"], instr=c),
    ], note="""
COMPARING ADVERBS

Short adverbs, and adverbs that have the same form as adjectives,
add -er and -est:
    soon - sooner - the soonest
    long - longer - the longest
Early changes y to i: early - earlier - the earliest.

Adverbs in -ly use more and most (or less and least):
    quietly - more quietly - the most quietly
    clearly - more clearly - the most clearly
    Please write more clearly. He spoke less quietly this time.

Irregular adverbs:
    well - better - best
    badly - worse - worst
    far - further (or farther) - furthest (or farthest)
    little - less - least
    much - more - most

In everyday speech people often use quicker, slower and louder
with verbs: "Can you talk louder?" In writing, use more loudly.

as + adverb + as:  She swims as well as her brother.
not as (or not so) + adverb + as:  I don't sing as well as you.
The + comparative, the + comparative:
    The earlier you book, the cheaper the tickets are.
""")


def position_of_adverbs():
    i = "Put the words in the right order to make a sentence."
    write("Position of adverbs", 6, [
        line("They have never been to Scotland.", instr=i),
        line("She speaks three languages fluently."),
        line("He is often late for work."),
        line("I will definitely call you tomorrow.",
             alts="I definitely will call you tomorrow."),
        line("You should probably see a doctor.", alts="You probably should see a doctor."),
        line("He closed the door quietly.", alts="He quietly closed the door."),
        line("I can hardly hear you."),
        line("She has already finished her essay.",
             alts="She has finished her essay already."),
        line("He sometimes works at the weekend.",
             alts="He works at the weekend sometimes."),
        line("Have you ever eaten snails?"),
        line("I didn't sleep very well last night."),
        line("My grandparents rarely go out in the evening."),
        line("Unfortunately, the shop was closed."),
        line("They usually have lunch at one o'clock."),
    ], note="""
WHERE DOES THE ADVERB GO?

Adverbs of frequency (always, usually, often, sometimes, rarely,
never) and words such as just, already, still, almost, hardly:
  - before the main verb:  We often eat fish.
  - after am, is, are, was, were:  She is always cheerful.
  - after the first helping verb:  I have just seen Ben.
Sometimes can also stand at the start or at the end of a sentence.
Already can also go at the end: Is he here already?

Probably and definitely go after the first helping verb, or before
it in negatives:
    She will probably phone.  She probably won't phone.
In positive sentences they can also go before the helping verb,
to stress it: She definitely will come!

Adverbs of manner (how) usually go after the verb and its object:
    She plays the violin beautifully.
never between the verb and its object:
    He speaks English well. (not: He speaks well English.)
Many of them can also go before the verb: He slowly opened his eyes.

Adverbs of place and time usually go at the end. When there are
both, place comes first:
    We met at the station at six o'clock.

Adverbs that comment on the whole sentence (luckily, sadly,
fortunately, honestly) usually go at the start, with a comma:
    Luckily, the rain stopped.
""")


def build():
    comparison()
    superlatives()
    adverbs_in_ly()
    other_adverbs()
    comparison_of_adverbs()
    position_of_adverbs()
