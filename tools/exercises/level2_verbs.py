"""Language Level 2, Verbs."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


def past_continuous():
    c = "Choose the right form of the verb."
    t = "Write the verb in brackets in the past continuous."
    write("Past continuous", 0, [
        typed("At eight o'clock last night I", "was watching", "a film.", hint="watch", instr=t,
              join=True),
        typed("When you phoned, we", "were having", "dinner.", hint="have"),
        gap("While Dad", "was cooking", ", the lights went out.",
            ["is cooking", "were cooking", "was cook"], c, join=True),
        gap("She", "broke", "her arm while she was skiing.", ["was breaking", "breaked", "breaks"]),
        typed("Sorry, I", "wasn't listening", ". What did you say?", alts="was not listening",
              hint="not listen", instr=t, join=True),
        typed("What", "were you doing", "at ten o'clock this morning?", hint="you / do"),
        typed("It", "was raining", "when we left the house.", hint="rain", instr=t, join=True),
        typed("The sun", "was shining", "and the birds were singing.", hint="shine"),
        gap("", "Were", "they waiting for the bus?", ["Was", "Did"], c, join=True),
        gap("I", "knew", "the answer, but I didn't say it.", ["was knowing", "knowed", "was know"]),
        typed("He", "wasn't wearing", "a coat, so he got wet.", alts="was not wearing",
              hint="not wear", instr=t, join=True),
        typed("We", "were driving", "to Leeds when the car broke down.", hint="drive"),
        gap("What were you doing when the accident", "happened", "?",
            ["happend", "happens", "was happen"], c, join=True),
        gap("While I was asleep, someone", "stole", "my bike.", ["stealed", "steals", "was steal"]),
        typed("I saw you in town. Where", "were you going", "?", hint="you / go", instr=t),
        gap("Ben was running for the bus when he", "fell", "over.",
            ["was falling", "falled", "fall"], c),
    ], note="""
THE PAST CONTINUOUS

Form: was or were + the -ing form of the verb.
    I was, he was, she was, it was + working
    you were, we were, they were + working
Negative: wasn't (was not) and weren't (were not).
    She wasn't sleeping. They weren't looking.
Questions: put was or were before the subject.
    Was he laughing? What were they eating?

We use the past continuous for:
1. an action that was going on at a time in the past.
    At midnight I was reading in bed.
2. a longer action that was going on when a short action happened.
   The short action is in the simple past.
    We were eating lunch when the doorbell rang.
    While Anna was swimming, it started to snow.
3. the scene at the start of a story.
    The wind was blowing and people were hurrying home.

Spelling of the -ing form:
    make - making (drop the final e)
    sit - sitting, stop - stopping (double the last letter)
    lie - lying

Some verbs are not used in the continuous: like, want, belong,
need, understand. Say "I understood", not "I was understanding".
""")


def future_tense():
    c = "Choose the right words."
    t = "Write about the future. Use the words in brackets."
    write("Future tense", 0, [
        gap("It's cold in here. OK,", "I'll close", "the window.",
            ["I close", "I'll to close", "I closing"], c, join=True),
        gap("Look at those black clouds. It", "is going to", "rain.",
            ["is going", "going to", "will to"]),
        gap("I promise I", "won't tell", "anyone your secret.",
            ["don't tell", "not will tell", "won't to tell"], c, join=True),
        gap("What", "are you doing", "this weekend? Any plans?",
            ["do you do", "you are doing", "will you doing"]),
        typed("Next year", "I'm going to learn", "to drive.",
              alts="I am going to learn*I'll learn*I will learn*I'm learning*I am learning*"
                   "I'll be learning*I will be learning",
              hint="I / learn", instr=t, join=True),
        typed("My sister", "is having", "a baby in May.",
              alts="is going to have*will have*will be having", hint="have"),
        gap("I think Wales", "will win", "the match on Saturday.", ["wins", "will wins", "win"], c,
            join=True),
        gap("", "Shall", "I open the window for you?", ["Do", "Am"]),
        typed("Don't worry.", "I'll phone", "you tonight. I promise!",
              alts="I will phone*I'm going to phone*I am going to phone*I'm phoning*I am phoning*"
                   "I'll be phoning*I will be phoning",
              hint="I / phone", instr=t, join=True),
        typed("", "Are you coming", "to the party on Saturday?",
              alts="Are you going to come*Will you come*Will you be coming", hint="you / come"),
        typed("I don't think", "it will snow", "tomorrow.",
              alts="it'll snow*it is going to snow*it's going to snow*it will be snowing*"
                   "it'll be snowing", hint="it / snow",
              instr=t, join=True),
        typed("It's late, so we", "aren't going to stay", "long.",
              alts="are not going to stay*won't stay*will not stay*aren't staying*"
                   "are not staying*won't be staying*will not be staying", hint="not stay"),
        typed("I've bought eggs.", "I'm going to make", "a cake.",
              alts="I am going to make*I'm making*I am making*I'll make*I will make*I'll be making*"
                   "I will be making",
              hint="I / make", instr=t, join=True),
        typed("", "I'm seeing", "the dentist at ten tomorrow.",
              alts="I am seeing*I'm going to see*I am going to see*I'll see*I will see*I'll be seeing*"
                   "I will be seeing",
              hint="I / see"),
        gap("", "Will", "you help me carry this box, please?", ["Do", "Are", "Shall"], c),
    ], note="""
TALKING ABOUT THE FUTURE

English has no single future tense. We choose the form by what we
mean, and often two forms are both right.

WILL + the base form (short form 'll, negative won't)
    for a decision we make at the moment of speaking:
        "The bus is late." "Then I'll walk."
    for an offer or a promise:
        I'll carry that for you. I won't forget your birthday.
    for what we think or guess about the future:
        I'm sure you'll like it. It probably won't be busy.
    Will you ...? asks someone to do something:
        Will you pass me the salt, please?

GOING TO + the base form
    for a plan we have already made:
        We're going to paint the kitchen in the summer.
    for something we can see is coming:
        Watch out! You're going to drop those plates.

THE PRESENT CONTINUOUS (am, is, are + -ing)
    for an arrangement with a time or a place, often in a diary:
        She's flying to Dublin on Monday morning.
    A plan can often take this form or going to:
        We're visiting Gran on Sunday. We're going to visit Gran.

Shall I ...? and Shall we ...? make offers and suggestions:
    Shall we go for a walk?
Do not use the present simple for a decision or a promise:
    say "I'll help you", not "I help you".
""")


def build():
    past_continuous()
    future_tense()
