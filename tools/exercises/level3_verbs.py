"""Language Level 3, Verbs."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


def pages(*groups):
    """Each group is (instruction, [questions]): the questions of a group
    share a page, and the instruction stands above its first question."""
    out = []
    for instr, qs in groups:
        for n, q in enumerate(qs):
            q["instr"] = instr if n == 0 else ""
            q["join"] = n < len(qs) - 1
        out.extend(qs)
    return out


# ---------------------------------------------------------------- perfect tense

def perfect_regular():
    t = "Put the verb in brackets into the present perfect."
    c = "Choose the right form of the present perfect."
    write("Perfect regular", 0, pages(
        (t, [typed("Our neighbours", "have painted", "their front door red.",
                   hint="paint"),
             typed("The company", "has opened", "three new branches this year.",
                   alts="have opened", hint="open")]),
        (t, [typed("Prices", "have increased", "sharply since January.",
                   alts="have been increasing", hint="increase"),
             typed("My cousin", "has applied", "for a job at the bank.", hint="apply")]),
        (c, [gap("Our landlord", "has banned", "smoking in all the flats.",
                 ["has baned", "have banned", "has ban"]),
             gap("They", "have postponed", "the wedding until next spring.",
                 ["has postponed", "have postpone", "are postponed"])]),
        (t, [typed("We", "have travelled", "all over Scotland by train.", hint="travel"),
             typed("The plumber", "hasn't replied", "to my email yet.",
                   alts="has not replied", hint="not reply")]),
        (t, [typed("", "Have you tried", "the new Thai restaurant?", hint="you / try"),
             typed("My flatmate", "has stopped", "eating meat.", hint="stop")]),
        (t, [typed("How long", "have you worked", "for this firm?",
                   alts="have you been working", hint="you / work"),
             typed("Lucy", "has planned", "every detail of the trip.", hint="plan")]),
        (c, [gap("The owner", "has closed", "the hotel pool for repairs.",
                 ["have closed", "has close", "is closed"]),
             gap("Sorry, we", "haven't received", "your payment.",
                 ["hasn't received", "haven't receive", "haven't recieved"])]),
        (t, [typed("I", "haven't decided", "where to go on holiday yet.",
                   alts="have not decided", hint="not decide")]),
    ), note="""
THE PRESENT PERFECT: REGULAR VERBS

Form: have or has + the past participle.
The past participle of a regular verb ends in -ed, like its past:
    visit - visited, wait - waited
    I have visited Wales twice. She has waited for an answer.

Short forms are usual in speech and in informal writing:
    I've, you've, we've, they've, he's, she's, it's
    haven't (have not), hasn't (has not)

Spelling of the -ed ending:
    a verb ending in -e adds only -d: hope - hoped
    consonant + y: the y changes to i: carry - carried
    vowel + y keeps the y: enjoy - enjoyed
    one stressed vowel + one consonant doubles the consonant:
    drop - dropped, prefer - preferred
    in British English, l after one vowel doubles:
    cancel - cancelled, label - labelled

We use the present perfect for
    experience up to now: Have you ever visited Prague?
    a past action with a result now: I've missed the last bus.
    a time that is not over: It has snowed a lot this winter.
    a state from the past up to now, with for or since:
    We've owned this car for a year. He's lived here since 2010.

Questions put have or has before the subject: Has she called?
Negatives add not: They haven't arrived. It hasn't snowed.
""")


def perfect_irregular_1():
    t = "Write the present perfect of the verb in brackets."
    write("Perfect irregular 1", 0, pages(
        (t, [typed("I", "have been", "to Portugal three times.", hint="be"),
             typed("Tom", "has gone", "to the bank, but he'll be back soon.", hint="go")]),
        (t, [typed("We", "have seen", "that play twice already.", hint="see"),
             typed("", "Have you eaten", "anything today?", hint="you / eat")]),
        (t, [typed("Someone", "has taken", "my umbrella from the hall.", hint="take"),
             typed("My uncle", "has given", "most of his savings to charity.", hint="give")]),
        (t, [typed("She", "has written", "three novels and a play.", hint="write"),
             typed("I think you", "have made", "a mistake in this bill.", hint="make")]),
        (t, [typed("The police", "have found", "the stolen car.", hint="find"),
             typed("He", "has lost", "his job and is looking for another.", hint="lose")]),
        (t, [typed("", "Has anyone told", "Maria about the meeting?", hint="anyone / tell"),
             typed("We", "have bought", "a flat near the river.", hint="buy")]),
        (t, [typed("I", "haven't spoken", "to my brother for months.",
                   alts="have not spoken", hint="not speak"),
             typed("What", "have you done", "to your hair? It looks great!",
                   hint="you / do")]),
    ), note="""
THE PRESENT PERFECT: IRREGULAR VERBS

The present perfect is have or has + the past participle.
Regular verbs add -ed, but irregular verbs have past participles
of their own, which have to be learnt.

Learn every irregular verb in three parts: base - past - participle.
    sit - sat - sat
    run - ran - run
    come - came - come
    win - won - won
    hear - heard - heard

Only the third part goes after have or has:
    We've sat in this queue for an hour.
    She has run two marathons.
    Has the post come yet?
    Our team hasn't won a match since March.
    I've never heard such nonsense!

Do not use the past form after have: say "she has run",
not "she has ran".

Short forms: I've, you've, we've, they've, he's, she's, it's.
In "he's come", 's is has; in "he's coming", 's is is.
""")


def perfect_irregular_2():
    c = "Choose the right form of the verb."
    write("Perfect irregular 2", 0, pages(
        (c, [gap("Somebody", "has broken", "the lock on the back door.",
                 ["has broke", "has breaked", "have broken"]),
             gap("Have you", "chosen", "a name for the baby yet?",
                 ["chose", "choosed", "choosen"])]),
        (c, [gap("She", "has driven", "across Europe twice.",
                 ["has drove", "has drived"]),
             gap("Share prices", "have fallen", "for the third day running.",
                 ["have fell", "have falled", "has fallen"])]),
        (c, [gap("I'm sorry, I", "have forgotten", "your name.",
                 ["have forgot", "has forgotten", "have forgetted"]),
             gap("He", "has worn", "the same suit to every interview.",
                 ["has wore", "has weared"])]),
        (c, [gap("Thieves", "have stolen", "two paintings from the gallery.",
                 ["have stole", "have stealed", "has stolen"]),
             gap("Our daughter", "has grown", "five centimetres since the summer.",
                 ["has grew", "has growed"])]),
        (c, [gap("She", "has thrown", "away all her old letters.",
                 ["has threw", "has throwed", "have thrown"]),
             gap("I", "have never flown", "business class.",
                 ["have never flew", "have never flied", "has never flown"])]),
        (c, [gap("The phone", "has rung", "three times this morning.",
                 ["has rang", "has ringed"]),
             gap("My aunt", "has swum", "in the sea every day this year.",
                 ["has swam", "has swimmed", "have swum"])]),
        (c, [gap("Work on the new bridge", "has begun", "at last.",
                 ["has began", "has beginned", "have begun"]),
             gap("The exhibition", "has drawn", "huge crowds.",
                 ["has drew", "has drawed"])]),
    ), note="""
IRREGULAR PAST PARTICIPLES: PAST OR PARTICIPLE?

The most common mistake with the present perfect is to put the
past form after have or has. Keep the second and third parts apart:
    beat - beat - beaten: They have beaten us again. (not: have beat)
    get - got - got: She has got a new job.
    become - became - become: He has become a partner. (not: became)

A second mistake is to add -ed to an irregular verb:
    say - said - said: What has he said? (never with -ed)
    read - read - read: I've read the report.
    (The past and the participle are spelt like the base,
    but they sound like "red".)

Many irregular verbs fall into groups, which helps you learn them:
    one form for the past and the participle:
        sleep - slept - slept, hear - heard - heard
    the same form all three times:
        cut - cut - cut, put - put - put
    a participle in -n or -en:
        swell - swelled - swollen, mow - mowed - mown (or mowed)

Have or has goes with the subject, not with the object:
    The neighbours have complained. My neighbour has complained.
""")


def perfect_irregular_3():
    i = "Each sentence has a wrong past participle. Correct it."
    write("Perfect irregular 3", 7, pages(
        (i, [change("Have you knew each other long?", "Have you known each other long?",
                    "Have you known each other for long?"),
             change("I've drank far too much coffee today.",
                    "I've drunk far too much coffee today.",
                    alts="I have drunk far too much coffee today.")]),
        (i, [change("She has sang in choirs all her life.",
                    "She has sung in choirs all her life."),
             change("Someone has hid the remote control again.",
                    "Someone has hidden the remote control again.")]),
        (i, [change("The news has shook the whole town.", "The news has shaken the whole town."),
             change("Their dog has bit the postman twice.",
                    "Their dog has bitten the postman twice.")]),
        (i, [change("Unemployment has rose for six months in a row.",
                    "Unemployment has risen for six months in a row."),
             change("The wind has blowed the fence down.", "The wind has blown the fence down.",
                    alts="The wind has blown down the fence.")]),
        (i, [change("The old ferry has sank off the coast.",
                    "The old ferry has sunk off the coast."),
             change("Has the baby woke up yet?", "Has the baby woken up yet?")]),
        (i, [change("The pipes in the loft have froze again.",
                    "The pipes in the loft have frozen again."),
             change("I've teared my jacket on a nail.", "I've torn my jacket on a nail.",
                    alts="I have torn my jacket on a nail.")]),
        (i, [change("I'm afraid you have mistook me for someone else.",
                    "I'm afraid you have mistaken me for someone else.",
                    alts="I'm afraid you've mistaken me for someone else.")]),
    ), note="""
PAST PARTICIPLES THAT CHANGE THEIR VOWEL

Many irregular verbs change their vowel in the past, and some
change it again in the past participle. After have or has you
need the participle, the third form, never the past.

Verbs with i - a - u:
    stink - stank - stunk
    spring - sprang - sprung
    The kitchen has stunk of fish all day.
    The roof has sprung a leak. (not: has sprang)
    The form with a is the past; the form with u is the participle.

Verbs with a participle in -en or -n:
    forsake - forsook - forsaken
    strive - strove - striven (strived is also used)
    She has striven for years to change the law. (not: has strove)

Some verbs keep one vowel for the past and the participle:
    sting - stung - stung
    swing - swung - swung
    A wasp has stung me!

A regular -ed ending is wrong for all of these verbs.

Tip: when you learn a new irregular verb, say all three forms
aloud together, and write a short sentence with have or has.
""")


def perfect_irregular_4():
    q = "Make a question."
    n = "Make the sentence negative."
    y = "Make a question with yet."
    h = "Make a question with How long."
    write("Perfect irregular 4", 12, pages(
        (n, [change("She has brought her laptop.", "She hasn't brought her laptop.",
                    "She has not brought her laptop.*She's not brought her laptop.", "She"),
             change("I have met her parents.", "I haven't met her parents.",
                    "I have not met her parents.*I've not met her parents.", "I")]),
        (q, [change("They have caught the last train.", "Have they caught the last train?",
                    start="Have"),
             change("Everyone has left the office.", "Has everyone left the office?",
                    start="Has")]),
        (h, [change("He has taught maths for twenty years.", "How long has he taught maths?",
                    "How long has he taught maths for?*How long has he been teaching maths?"
                    "*How long has he been teaching maths for?", "How long")]),
        (n, [change("We have often fought about money.", "We have never fought about money.",
                    start="We have never"),
             change("He has kept his promise.", "He hasn't kept his promise.",
                    "He has not kept his promise.*He's not kept his promise.", "He")]),
        (y, [change("They have sold the house.", "Have they sold the house yet?",
                    start="Have"),
             change("The tenants have paid the rent.", "Have the tenants paid the rent yet?",
                    start="Have")]),
        (h, [change("She has felt unwell since Monday.", "How long has she felt unwell?",
                    "How long has she felt unwell for?*How long has she been feeling unwell?"
                    "*How long has she been feeling unwell for?*How long has she been unwell?"
                    "*How long has she been unwell for?",
                    "How long")]),
        (n, [change("I have sent the invoice.", "I haven't sent the invoice yet.",
                    "I have not sent the invoice yet.*I haven't yet sent the invoice."
                    "*I have not yet sent the invoice.*I've not sent the invoice yet.", "I",
                    instr="Make the sentence negative. Add yet.")]),
        (q, [change("You have thought about moving abroad.",
                    "Have you thought about moving abroad?", start="Have"),
             change("They have built a new hospital in the town.",
                    "Have they built a new hospital in the town?", start="Have")]),
        (n, [change("The manager has held a meeting about it.",
                    "The manager hasn't held a meeting about it.",
                    "The manager has not held a meeting about it.", "The manager"),
             change("My sister has understood the problem.",
                    "My sister hasn't understood the problem.",
                    "My sister has not understood the problem.", "My sister")]),
        (q, [change("You have spent all your money on clothes.",
                    "Have you spent all your money on clothes?", start="Have")]),
    ), note="""
QUESTIONS AND NEGATIVES IN THE PRESENT PERFECT

Questions: put have or has before the subject.
    You have slept well. -> Have you slept well?
    The bus has stopped. -> Has the bus stopped?
    With a question word: Where have you put the keys?
    How long asks about the time up to now:
    How long has he known her?

Negatives: have not (haven't) or has not (hasn't)
+ the past participle.
    She has said sorry. -> She hasn't said sorry.
    We have swept the floor. -> We haven't swept the floor.

Never is negative too, so it takes no not:
    I have never shot a gun. (not: I haven't never)

Yet goes at the end of questions and negatives about something
we expect to happen:
    Has the film started yet?
    The results haven't come yet.

Many irregular participles end in -t, and for these verbs the
past and the participle are the same:
    sleep - slept - slept, sweep - swept - swept,
    mean - meant - meant, deal - dealt - dealt
    Have you dealt with the complaint?
""")


def perfect_irregular_5():
    t = "Write the present perfect of the verb in brackets."
    write("Perfect irregular 5", 0, pages(
        (t, [typed("The doctor", "has forbidden", "him to drive for a month.", hint="forbid"),
             typed("He", "has never forgiven", "his father.",
                   hint="never / forgive")]),
        (t, [typed("", "Have you ever ridden", "a motorbike?", hint="you / ever / ride"),
             typed("The sun", "hasn't shone", "once since we arrived.",
                   alts="has not shone", hint="not shine")]),
        (t, [typed("All the new members", "have sworn", "an oath of loyalty.", hint="swear"),
             typed("A serious problem", "has arisen", "with the new software.",
                   hint="arise")]),
        (t, [typed("The two firms", "have struck", "a deal worth millions.", hint="strike"),
             typed("The lid", "has stuck", "and I can't open the jar.", hint="stick")]),
        (t, [typed("The builders", "have dug", "a huge hole in the garden.", hint="dig"),
             typed("The bank", "has withdrawn", "its offer of a loan.", hint="withdraw")]),
        (t, [typed("Someone", "has trodden", "mud all over the carpet.",
                   alts="has trod", hint="tread"),
             typed("She", "has woven", "all these rugs by hand.", hint="weave")]),
        (t, [typed("The company", "has sought", "legal advice.", alts="have sought",
                   hint="seek"),
             typed("He", "has overcome", "a lot of problems in his life.", hint="overcome")]),
        (t, [typed("A spider", "has spun", "a web across the window.", hint="spin"),
             typed("The firm", "has undertaken", "to repair the damage.",
                   alts="have undertaken", hint="undertake")]),
    ), note="""
LESS COMMON IRREGULAR PARTICIPLES

Confident speakers also need the participles of verbs that are
used less often. Most of them follow the pattern of a common verb.

A verb with a prefix has the same forms as the verb without it:
    read - read - read, so proofread - proofread - proofread
    tell - told - told, so retell - retold - retold
    The editor has proofread every page.

Some participles end in -n or -en after a change of vowel:
    slay - slew - slain: In the story, the prince has slain a dragon.

Some keep one form for the past and the participle:
    grind - ground - ground: Have you ground the coffee?
    sling - slung - slung: He has slung his bag over his shoulder.
    kneel - knelt - knelt (kneeled is also used)

In British English a few verbs have two participles, and both
are right: learn - learnt or learned, burn - burnt or burned,
spell - spelt or spelled. American English mostly uses -ed.
    I've learnt a lot this year. The toast has burnt again.
""")


def perfect_irregular_6():
    c = "Choose the right word for the gap."
    write("Perfect irregular 6", 8, pages(
        (c, [ask("A water pipe has ___ in the kitchen.", "burst", ["bursted", "broke"]),
             ask("The news has ___ quickly round the village.", "spread",
                 ["spreaded", "spred"])]),
        (c, [ask("I hope I haven't ___ you with my comments.", "upset",
                 ["upsetted", "upsetting"]),
             ask("She has ___ the team to three titles.", "led", ["lead", "leaded"])]),
        (c, [ask("Have you ___ the cat this morning?", "fed", ["feed", "feeded"]),
             ask("Thousands of people have ___ the fighting.", "fled",
                 ["flown", "flew", "fleed"])]),
        (c, [ask("Somebody has ___ the front wheel of my bike.", "bent", ["bended", "bend"]),
             ask("I've ___ him money before and never got it back.", "lent",
                 ["borrowed", "lended"])]),
        (c, [ask("Have you ___ the old clock in the hall?", "wound", ["wounded", "wind"]),
             ask("We've ___ the new pictures in the hall.", "hung", ["hanged", "hang"])]),
        (c, [ask("Have you ___ the table for dinner yet?", "laid", ["layed", "lain"]),
             ask("My favourite jumper has ___ in the wash.", "shrunk",
                 ["shrank", "shrinked"])]),
        (c, [ask("The children have ___ to their mother all day.", "clung",
                 ["clinged", "clang"]),
             ask("The van has ___ off the icy road into a ditch.", "slid",
                 ["slided", "slide"])]),
    ), note="""
TRICKY PAST PARTICIPLES

Some verbs have a participle that looks just like the base,
so learners wrongly add -ed:
    cut - cut - cut, hit - hit - hit, let - let - let,
    cost - cost - cost, shut - shut - shut, hurt - hurt - hurt
    The repairs have cost a fortune. (not: have costed)
    Have you hurt yourself? (no -ed here either)

In some verbs a long vowel becomes short, and some add -t:
    bleed - bled, breed - bred, creep - crept, weep - wept
    The cut has bled a lot. They have bred horses for years.

Some verbs look alike but are different verbs with
different forms. Check which one you mean:
    fly - flew - flown (travel in the air)
    flow - flowed - flowed (move like water)
    fall - fell - fallen (drop down)
    fell - felled - felled (cut down a tree)
    find - found - found (discover)
    found - founded - founded (start a company or a school)
    rise - rose - risen (go up by itself)
    raise - raised - raised (lift something or make it higher)

    The river has flowed over the road.
    They have felled three old oaks. She has founded a charity.
    The landlord has raised the rent.
""")


def perfect_mixed_1():
    t = "Put the verb in brackets into the present perfect."
    write("Perfect mixed 1", 0, pages(
        (t, [typed("I", "have just heard", "the news about Anna.", hint="just / hear"),
             typed("", "Have you ever met", "anyone famous?", hint="you / ever / meet")]),
        (t, [typed("We", "haven't had", "a proper holiday for years.", alts="have not had",
                   hint="not / have"),
             typed("The children", "have already gone", "to bed.", hint="already / go")]),
        (t, [typed("She", "has lived", "in Leeds since 2015.", alts="has been living",
                   hint="live"),
             typed("How many times", "have you visited", "Rome?", hint="you / visit")]),
        (t, [typed("The new manager", "has made", "a lot of changes.", hint="make"),
             typed("My parents", "have never used", "a smartphone.", hint="never / use")]),
        (t, [typed("", "Has the parcel arrived", "yet?", hint="the parcel / arrive"),
             typed("I", "haven't read", "the contract yet.", alts="have not read",
                   hint="not / read")]),
        (t, [typed("He", "has cut", "his finger on a broken glass.", hint="cut"),
             typed("Our team", "has won", "every game this season.", alts="have won",
                   hint="win")]),
        (t, [typed("Why", "hasn't he called", "me back?", alts="has he not called",
                   hint="he / not / call"),
             typed("It", "has rained", "every day this week.", alts="has been raining",
                   hint="rain")]),
        (t, [typed("", "Has anybody seen", "my glasses?", hint="anybody / see")]),
    ), note="""
THE PRESENT PERFECT: REGULAR AND IRREGULAR VERBS TOGETHER

have or has + past participle: regular verbs add -ed (walk - walked),
irregular verbs have their own participle (sit - sat, run - run).

Small words that often go with the present perfect:
    ever (at any time) and never (at no time), before the participle:
        Have you ever sailed a boat? I've never sailed.
    just (a very short time ago), before the participle:
        The taxi has just come.
    already (sooner than expected), after have/has or at the end:
        She's already paid. She's paid already.
    yet (up to now), at the end of questions and negatives:
        Has the plumber phoned yet? He hasn't phoned yet.
    for + a length of time: for two hours, for ages
    since + a point in time: since Monday, since 2012

Short forms: she's finished (she has), we've started (we have).
""")


def perfect_mixed_2():
    i = "Put the words in the right order."
    write("Perfect mixed 2", 6, [
        line("Have you ever been to Japan?", instr=i),
        line("She has just left the office."),
        line("We have already booked our flights.", "We have booked our flights already."),
        line("Has the meeting finished yet?"),
        line("I have never eaten oysters."),
        line("How long have you known each other?"),
        line("He hasn't replied to my message yet.", "He hasn't yet replied to my message."),
        line("Prices have gone up a lot recently.", "Prices have recently gone up a lot."),
        line("What have you done with the car keys?"),
        line("She has worked here since 2019."),
        line("They haven't decided where to live yet.",
             "They haven't yet decided where to live."
             "*They haven't decided yet where to live."),
        line("I've lost my wallet somewhere in town.", "I've lost my wallet in town somewhere."),
        line("Have you heard from Sarah lately?"),
    ], note="""
WORD ORDER IN THE PRESENT PERFECT

The usual order is: subject + have/has + participle + the rest.
    My brother has sold his motorbike.

In a question, have or has comes before the subject:
    Has your brother sold his motorbike?
    Where has he put the tools?

Ever, never and just stand between have/has and the participle:
    Have you ever climbed a mountain?
    We have never missed a flight.
    The plane has just landed.

Already usually stands there too, but it can also go at the end:
    I have already rung the garage. I have rung the garage already.

Yet goes at the end of a question or a negative sentence:
    Has the bus come yet? It hasn't come yet.
    In a formal style it can follow not: It has not yet come.

Time phrases with for and since usually go at the end:
    They have run the shop for thirty years.
    We haven't spoken since the party.

Recently and lately often go at the end; recently can also
stand before the participle:
    He has changed a lot lately. He has recently changed jobs.

Been or gone? Sam has been to Spain: he went and came back.
Sam has gone to Spain: he is there now, or on his way.
""")


def perfect_or_past_1():
    c = "Choose the present perfect or the past simple."
    write("Perfect or simple past 1", 0, pages(
        (c, [gap("I", "saw", "that film at the cinema last week.", ["have seen"]),
             gap("We", "have known", "each other since primary school.", ["knew"]),
             gap("She", "moved", "to Bristol in 2018.", ["has moved"])]),
        (c, [gap("My grandfather", "died", "when I was six.", ["has died"]),
             gap("", "Did you watch", "the match last night?", ["Have you watched"]),
             gap("I", "have lived", "in this flat for three years and I love it.",
                 ["lived"])]),
        (c, [gap("How long ago", "did you leave", "school?", ["have you left"]),
             gap("He", "has worked", "here since March.", ["worked"]),
             gap("", "Have you finished", "that report yet?", ["Did you finish"])]),
        (c, [gap("The Romans", "built", "this wall nearly 2,000 years ago.", ["have built"]),
             gap("I", "have never been", "to Ireland, but I'd love to go.", ["never went"]),
             gap("We", "bought", "our first car ten years ago.", ["have bought"])]),
        (c, [gap("So far this year, we", "have sold", "over a thousand tickets.", ["sold"]),
             gap("When", "did you meet", "your husband?", ["have you met"]),
             gap("Shakespeare", "wrote", "nearly forty plays.", ["has written"])]),
        (c, [gap("I", "have had", "three coffees, and it's only ten o'clock.", ["had"])]),
    ), note="""
PRESENT PERFECT OR PAST SIMPLE?

Both tenses talk about the past. The difference is the time
the speaker has in mind.

Past simple: a finished time, which is said or understood.
    I rang her on Tuesday. We met in 2009. He left an hour ago.
    Words for a finished time: yesterday, last week, ago,
    in 1998, when I was young, on Monday, at six o'clock.
    Questions with When? and What time? ask about a finished
    time, so they take the past simple: When did they arrive?
    People who are no longer alive take the past simple:
    Dickens lived in London.

Present perfect: a time that runs up to now.
    I've rung her twice today. (Today is not over.)
    We've met before. (At some time in our lives.)
    Words for a time up to now: ever, never, yet, so far,
    up to now, this week (if it is not over), for, since.
    She has taught here for six years. (She still teaches here.)
    She taught there for six years. (She no longer does.)

A result now: Oh no, I've broken a glass!
Once we give the time, we change to the past simple:
    I've broken a glass. I broke it a minute ago.
""")


def perfect_or_past_2():
    i = "Each sentence has a mistake with the tense. Correct it."
    write("Perfect or simple past 2", 7, pages(
        (i, [change("I have seen her in town yesterday.", "I saw her in town yesterday."),
             change("We live here since 2010.", "We have lived here since 2010.",
                    "We've lived here since 2010.*We have been living here since 2010."
                    "*We've been living here since 2010.")]),
        (i, [change("When have you moved to London?", "When did you move to London?"),
             change("She works for the bank since she left school.",
                    "She has worked for the bank since she left school.",
                    "She's worked for the bank since she left school."
                    "*She has been working for the bank since she left school."
                    "*She's been working for the bank since she left school.")]),
        (i, [change("I didn't finish my essay yet.", "I haven't finished my essay yet.",
                    "I have not finished my essay yet.*I've not finished my essay yet."),
             change("He has left the company two years ago.",
                    "He left the company two years ago.")]),
        (i, [change("I know him for a long time.", "I have known him for a long time.",
                    "I've known him for a long time."),
             change("Have you watched the news last night?",
                    "Did you watch the news last night?")]),
        (i, [change("The last time I have seen him was in May.",
                    "The last time I saw him was in May."),
             change("This is the first time I eat sushi.",
                    "This is the first time I have eaten sushi.",
                    "This is the first time I've eaten sushi."
                    "*This is the first time I have ever eaten sushi."
                    "*This is the first time I've ever eaten sushi.")]),
        (i, [change("Mozart has written over 600 works.", "Mozart wrote over 600 works."),
             change("It didn't rain since we arrived.", "It hasn't rained since we arrived.",
                    "It has not rained since we arrived.*It's not rained since we arrived.")]),
        (i, [change("How long are you married?", "How long have you been married?"),
             change("We have been to the beach last weekend.",
                    "We went to the beach last weekend.",
                    "We were at the beach last weekend.")]),
        (i, [change("We didn't see each other since the wedding.",
                    "We haven't seen each other since the wedding.",
                    "We have not seen each other since the wedding."
                    "*We've not seen each other since the wedding.")]),
    ), note="""
MISTAKES WITH THE PRESENT PERFECT AND THE PAST SIMPLE

1. A finished time takes the past simple, never the present
   perfect: I met him last summer. (not: I have met him last summer)

2. For and since about a time up to now take the present perfect,
   not the present simple:
   She has had that car since 2015. (not: She has that car since)
   They've been engaged for a year. (not: They are engaged for)

3. When and What time ask about a finished time:
   What time did the party start? (not: has the party started)

4. Yet and so far belong to the present perfect in British English:
   Has the postman come yet? (not: Did the postman come yet?)

5. After "It's the first time ..." we use the present perfect:
   It's the first time I've driven on the left.

6. The last time ... and ... ago take the past simple:
   The last time we spoke was at Easter.

7. A famous person who has died: the past simple.
   Jane Austen wrote six novels. (not: has written)
""")


# ----------------------------------------------------------------- other tenses

def past_perfect():
    j = "Join the two sentences. Use the past perfect."
    write("Past perfect", 12, pages(
        (j, [change("The film started. Then we arrived.",
                    "When we arrived, the film had started.",
                    "When we arrived, the film had already started.", "When we arrived,"),
             change("Everyone left. Then I got to the party.",
                    "By the time I got to the party, everyone had left.",
                    "By the time I got to the party, everyone had already left.",
                    "By the time I got to the party,")]),
        (j, [change("She lost her passport. Then she told the police.",
                    "She told the police that she had lost her passport.",
                    "She told the police she had lost her passport."
                    "*She told the police that she'd lost her passport."
                    "*She told the police she'd lost her passport.", "She told the police"),
             change("We didn't finish cooking. Then the guests came.",
                    "When the guests came, we hadn't finished cooking.",
                    "When the guests came, we had not finished cooking."
                    "*When the guests came, we still hadn't finished cooking."
                    "*When the guests came, we hadn't finished cooking yet."
                    "*When the guests came, we hadn't yet finished cooking."
                    "*When the guests came, we had not yet finished cooking.",
                    "When the guests came,")]),
        (j, [change("She worked there for ten years. Then she retired.",
                    "When she retired, she had worked there for ten years.",
                    "When she retired, she'd worked there for ten years."
                    "*When she retired, she had been working there for ten years."
                    "*When she retired, she'd been working there for ten years.",
                    "When she retired,"),
             change("The thieves escaped. Then the police arrived.",
                    "The thieves had escaped when the police arrived.",
                    "The thieves had escaped before the police arrived."
                    "*The thieves had escaped by the time the police arrived."
                    "*The thieves had already escaped when the police arrived."
                    "*The thieves had already escaped before the police arrived."
                    "*The thieves had already escaped by the time the police arrived.",
                    "The thieves")]),
        (j, [change("The shop closed. Then we got there.",
                    "The shop had closed when we got there.",
                    "The shop had closed by the time we got there."
                    "*The shop had closed before we got there."
                    "*The shop had already closed when we got there."
                    "*The shop had already closed by the time we got there."
                    "*The shop had already closed before we got there.", "The shop"),
             change("She spent all her money. So she couldn't pay.",
                    "She couldn't pay because she had spent all her money.",
                    "She couldn't pay because she'd spent all her money.",
                    "She couldn't pay because")]),
        (j, [change("She sent the email. Then she saw the mistake.",
                    "She'd already sent the email when she saw the mistake.",
                    "She had already sent the email when she saw the mistake."
                    "*She had sent the email when she saw the mistake."
                    "*She'd sent the email when she saw the mistake."
                    "*She had already sent the email before she saw the mistake."
                    "*She had sent the email before she saw the mistake.", "She"),
             change("We didn't book. So we couldn't get a table.",
                    "We couldn't get a table because we hadn't booked.",
                    "We couldn't get a table because we had not booked."
                    "*We couldn't get a table because we hadn't booked one."
                    "*We couldn't get a table because we had not booked one.",
                    "We couldn't get a table because")]),
        ("Report what she said. Use the past perfect.",
         [change("'I've lost my keys,' she said.", "She said she had lost her keys.",
                 "She said that she had lost her keys.*She said she'd lost her keys."
                 "*She said that she'd lost her keys.", "She said")]),
        ("Rewrite the sentence with I wish.",
         [change("I'm sorry I didn't listen to you.", "I wish I had listened to you.",
                 "I wish I'd listened to you.", "I wish")]),
        ("Rewrite the sentence. Use the past perfect.",
         [change("It was her first trip abroad.", "She had never been abroad before.",
                 "She'd never been abroad before.*She hadn't been abroad before."
                 "*She had not been abroad before.*She had never travelled abroad before."
                 "*She'd never travelled abroad before.*She had never been abroad."
                 "*She'd never been abroad.", "She")]),
    ), note="""
THE PAST PERFECT

Form: had + past participle, the same for every person.
    I had finished, she had gone, they had not (hadn't) seen
    The short form of had is 'd: we'd, you'd, he'd.

We use the past perfect for an action that happened before
another action or time in the past. It is "the past of the past".
    When I rang, he had gone out. (He went out first.)
    When I rang, he went out. (I rang first, then he went out.)

Common patterns:
    by the time ...: By the time the doctor came, the pain had gone.
    when ... already: When we sat down, the talks had already begun.
    because ...: He was hungry because he hadn't eaten since dawn.
    never ... before: I had never tasted mango before that trip.

In reported speech, the present perfect and the past simple
often become the past perfect:
    "I've forgotten the code." -> He said he had forgotten the code.

After I wish and If only, the past perfect is for regrets
about the past:
    I wish I'd studied law. If only we hadn't sold that car!

With before and after the order is already clear, so the
past simple is also fine: We ate after the children left.
""")


def the_conditional():
    t = "Put the verb in brackets into the right form."
    c = "Choose the right form."
    write("The conditional", 0, pages(
        (t, [typed("If it rains tomorrow, we", "will stay", "at home.",
                   alts="shall stay*are going to stay*might stay*may stay", hint="stay"),
             typed("If I", "had", "more time, I'd learn the piano.", hint="have")]),
        (c, [gap("If you heat ice, it", "melts", ".", ["would melt", "melted"]),
             gap("What would you do if you", "lost", "your job?",
                 ["lose", "would lose", "had lose"])]),
        (t, [typed("He", "wouldn't have crashed", "if he had slowed down.",
                   alts="would not have crashed", hint="not crash"),
             typed("I", "would tell", "him the truth if I were you.",
                   alts="should tell", hint="tell")]),
        (t, [typed("If we", "hadn't missed", "the bus, we'd be there now.",
                   alts="had not missed", hint="not miss"),
             typed("Unless you", "hurry", ", you'll miss your flight.", hint="hurry")]),
        (t, [typed("If I", "were", "taller, I'd play basketball.", alts="was", hint="be"),
             typed("She", "would have passed", "if she had worked harder.",
                   alts="would've passed*could have passed*might have passed",
                   hint="pass")]),
        (c, [gap("If you see Jack,", "tell", "him to ring me.", ["would tell", "told"]),
             gap("If I'd known you were ill, I", "would have visited", "you.",
                 ["would visit", "will have visited", "had visited"])]),
        (t, [typed("If they", "offered", "me the job, I'd take it.",
                   alts="were to offer", hint="offer"),
             typed("We", "won't go", "if the weather is bad.",
                   alts="will not go*shan't go*shall not go", hint="not go")]),
        (t, [typed("If I'd taken that job, I", "would live", "in Paris now.",
                   alts="would be living*might live*might be living", hint="live")]),
    ), note="""
CONDITIONAL SENTENCES

Zero conditional: things that are always true.
    If + present, present: If you press here, the light comes on.

First conditional: a real possibility in the future.
    If + present, will + base form:
    If the bus is late, I'll take a taxi.
    Unless means "if not": Unless it stops snowing, we'll stay in.

Second conditional: an unreal or unlikely situation, now or later.
    If + past, would + base form:
    If I lived by the sea, I would swim every day.
    With be, were is used for every person, and was is common
    in everyday speech: If she were here, she'd know what to do.

Third conditional: an unreal situation in the past.
    If + past perfect, would have + past participle:
    If you had rung me, I would have come.

Mixed conditional: an unreal past with a result now.
    If + past perfect, would + base form:
    If I had saved more, I wouldn't be broke now.

Could and might can take the place of would:
    If we had a bigger flat, we could invite more people.

Will and would do not go in the if part:
    If it snows, ... (not: If it will snow)
When the if part comes first, put a comma after it.
The short form 'd can mean had or would: If I'd known, I'd have said.
""")


def other_compound_tenses():
    c = "Choose the right answer."
    write("Other compound tenses", 8, pages(
        (c, [ask("I ___ for an hour. Where have you been?", "have been waiting",
                 ["am waiting", "wait"]),
             ask("By next June, we ___ here for ten years.", "will have lived",
                 ["will live", "are living"])]),
        (c, [ask("This time tomorrow, I ___ on a beach in Spain.", "will be lying",
                 ["will lie", "will have lain"]),
             ask("She was tired because she ___ all night.", "had been driving",
                 ["has been driving", "is driving"])]),
        (c, [ask("How long ___ English?", "have you been learning",
                 ["are you learning", "do you learn"]),
             ask("By the time you get home, I ___ dinner.", "will have cooked",
                 ["have cooked", "am cooking"])]),
        (c, [ask("Don't ring at eight; we ___ dinner then.", "will be having",
                 ["had", "have been having"]),
             ask("His eyes were red. He ___.", "had been crying",
                 ["has been crying", "cries"])]),
        (c, [ask("It ___ all day, and the garden is flooded.", "has been raining",
                 ["is raining", "rains"]),
             ask("By 2040, scientists ___ a cure for this illness.", "will have found",
                 ["are finding", "had found"])]),
        (c, [ask("We ___ for hours when we finally saw a village.", "had been walking",
                 ["have been walking", "are walking"]),
             ask("___ the car this evening? I need it.", "Will you be using",
                 ["Will you have used", "Have you been using"])]),
        (c, [ask("Sorry I'm late. ___ long?", "Have you been waiting",
                 ["Had you been waiting", "Are you waiting"]),
             ask("By the end of May, he ___ in the job for a year.", "will have been",
                 ["will be", "has been"])]),
    ), note="""
MORE COMPOUND TENSES

Present perfect continuous: have/has been + -ing
    An activity from the past up to now, often with for or since,
    or one that has just stopped and left a result:
    We've been queuing since six. You're wet! Have you been swimming?

Past perfect continuous: had been + -ing
    An activity that went on up to a moment in the past:
    The phone rang; I had been sleeping for only ten minutes.
    His hands were dirty because he'd been fixing the bike.

Future continuous: will be + -ing
    An activity in progress at a time in the future:
    At midnight we'll be flying over the Alps.
    A polite question about plans: Will you be staying long?

Future perfect: will have + past participle
    An action finished before a time in the future, often with by:
    By Friday the builders will have finished the roof.

Future perfect continuous: will have been + -ing
    How long an activity will have gone on by a future time:
    In May she'll have been teaching for thirty years.

Verbs for states (know, own, believe, belong) are not usually
used in continuous forms: I've known her for years.
(not: I've been knowing her)
""")


# ------------------------------------------------------------- other verb forms

def modal_verbs():
    c = "Choose a modal verb to replace the words in red."
    write("Modal verbs", 3, pages(
        (c, [sub("You", "aren't allowed to", "park outside the school.", "mustn't",
                 ["don't have to", "needn't"]),
             sub("You", "don't need to", "bring any food; there's plenty.", "needn't",
                 ["mustn't", "can't"])]),
        (c, [sub("She", "is able to", "speak four languages fluently.", "can",
                 ["must", "should"]),
             sub("When I was young, I", "was able to", "run ten miles.", "could",
                 ["can", "must"])]),
        (c, [sub("That", "is certainly not", "true.", "can't be",
                 ["mustn't be", "needn't be"]),
             sub("It", "will possibly", "snow later.", "might", ["must", "has to"])]),
        (c, [sub("You", "had better", "see a doctor about that cough.", "should",
                 ["would", "need"]),
             sub("He", "has obviously", "forgotten about the meeting.", "must have",
                 ["should have", "can have"])]),
        (c, [sub("We", "were wrong to sell", "the house.", "shouldn't have sold",
                 ["mustn't have sold", "couldn't have sold"]),
             sub("", "Would you mind opening", "the window?", "Could you open",
                 ["Must you open", "Should you open"])]),
        (c, [sub("They", "are perhaps", "stuck in traffic.", "may be",
                 ["must be", "can be"]),
             sub("", "It is compulsory to", "wear a seat belt.", "You must",
                 ["You may", "You can"])]),
        (c, [sub("", "Do I have permission to", "leave early today?", "May I",
                 ["Must I", "Should I"]),
             sub("She", "is surely", "at home; her car is outside.", "must be",
                 ["can be", "needs to be"])]),
    ), note="""
MODAL VERBS

Modal verbs (can, could, may, might, must, shall, should, will,
would) are followed by the base form without to. They have no -s:
she can swim, not she cans swim.

Ability: can (now), could (in the past)
    He can read music. At five, she could already ride a bike.
Permission: can, could, may (the most formal)
    Can I borrow your pen? May we sit here?
Obligation: must, have to. No obligation: don't have to, needn't.
Prohibition: mustn't, can't.
    You don't have to come (it is your choice).
    You mustn't come (it is forbidden). Not the same!
Advice: should, ought to, had better
    You ought to rest. You'd better not be late.
Possibility: may, might, could
    The shop may close early today.
Deduction about now: must be (sure it is), can't be (sure it isn't)
    He must be tired after that journey. It can't be midnight yet!
Deduction about the past: must have, can't have + past participle
    She must have missed the train. They can't have left already.
Criticism of the past: should have, shouldn't have
    You should have told me. (You didn't.)
Requests: could you, would you, can you + base form
    Could you pass the salt?
""")


def infinitive_or_gerund():
    t = "Write the verb in brackets as to + infinitive or as -ing."
    c = "Choose the right form."
    write("Infinitive or gerund", 0, pages(
        (t, [typed("I really enjoy", "cooking", "for friends.", hint="cook"),
             typed("She decided", "to leave", "her job and travel.", hint="leave")]),
        (t, [typed("Would you mind", "closing", "the door?", hint="close"),
             typed("We can't afford", "to buy", "a bigger house.", hint="buy")]),
        (t, [typed("He admitted", "taking", "the money.",
                   alts="having taken*to taking*to having taken", hint="take"),
             typed("I'm looking forward to", "meeting", "your parents.", hint="meet")]),
        (t, [typed("They refused", "to pay", "the bill.", hint="pay"),
             typed("Please remember", "to lock", "the door when you go out.", hint="lock")]),
        (t, [typed("I'll never forget", "seeing", "the Northern Lights.",
                   alts="having seen", hint="see"),
             typed("He stopped", "smoking", "ten years ago.", hint="smoke")]),
        (t, [typed("On the way home, we stopped", "to get", "some bread.", hint="get"),
             typed("She suggested", "going", "out for dinner.", hint="go")]),
        (c, [gap("It's no use", "complaining", "to them; they never listen.",
                 ["to complain", "complain"]),
             gap("He seems", "to know", "everyone here.", ["knowing", "know"])]),
        (c, [gap("I'm used to", "working", "late.", ["work", "to work"]),
             gap("We regret", "to inform", "you that the flight is full.",
                 ["informing", "inform"])]),
        (t, [typed("She's thinking of", "moving", "to Canada.", hint="move"),
             typed("I can't help", "laughing", "at his jokes.", hint="laugh")]),
    ), note="""
INFINITIVE OR GERUND?

Some verbs are followed by -ing (the gerund):
    avoid, consider, deny, dislike, finish, imagine, keep,
    miss, practise, risk, can't stand
    She avoids driving at night. Imagine living on a boat!

Some verbs are followed by to + infinitive:
    agree, arrange, expect, fail, hope, manage, offer, plan,
    pretend, promise, want, would like
    We hope to see you soon. He offered to help.

After a preposition, always use -ing:
    She's good at drawing. I'm tired of waiting.
    In "look forward to" and "be used to", to is a preposition:
    I'm looking forward to the weekend / to having a rest.

Some verbs take both, with a change of meaning:
    remember / forget + -ing: a memory of the past
        I remember posting the letter. (I did it.)
    remember / forget + to: something you must do
        Remember to post the letter! (Do it.)
    stop + -ing: end an activity: They stopped talking.
    stop + to: stop in order to do something:
        We stopped to look at the view.
    regret + to: formal, for bad news you give now
    regret + -ing: be sorry about the past
        I regret selling my guitar.

Some take both with little change: begin, start, like, love,
hate, prefer, continue. It started raining / to rain.
""")


def formation_of_verbs():
    t = "Make a verb from the word in brackets."
    write("Formation of verbs", 0, pages(
        (t, [typed("They are going to", "widen", "the road through the village.",
                   hint="wide"),
             typed("Could you", "shorten", "these trousers for me?", hint="short")]),
        (t, [typed("The hotel is trying to", "modernise", "its rooms.", alts="modernize",
                   hint="modern"),
             typed("We need to", "simplify", "this report for the board.", hint="simple")]),
        (t, [typed("The new law will", "strengthen", "workers' rights.", hint="strong"),
             typed("I'd like to", "enlarge", "this photo.", hint="large")]),
        (t, [typed("Can you", "identify", "the man in the picture?", hint="identity"),
             typed("Try not to", "frighten", "the horses.", hint="fright")]),
        (t, [typed("The museum hopes to", "publicise", "the new exhibition.",
                   alts="publicize", hint="public"),
             typed("Could you", "clarify", "what you mean?", hint="clear")]),
        (t, [typed("Heavy rain could", "endanger", "the harvest.", hint="danger"),
             typed("I", "apologise", "for the delay.", alts="apologize", hint="apology")]),
        (t, [typed("The sky", "darkened", "as the storm came in.", hint="dark"),
             typed("Their success has", "encouraged", "others to try.", hint="courage")]),
        (t, [typed("The film", "horrified", "the audience.", hint="horror"),
             typed("Try to", "memorise", "these numbers.", alts="memorize", hint="memory")]),
    ), note="""
FORMATION OF VERBS

Many verbs are made from adjectives or nouns by adding a suffix
or a prefix. Watch the tense: the new verb takes -s, -ed and -ing
like any regular verb.

-en, mostly after adjectives of one syllable:
    sharp - sharpen, bright - brighten, deep - deepen,
    tight - tighten, weak - weaken
    Some change their spelling: length - lengthen, height - heighten

-ise (in American English -ize; both are used in Britain):
    real - realise, final - finalise, economy - economise,
    summary - summarise, sympathy - sympathise
    The British spelling in this course is -ise.

Verbs that end like purify, often after a change of spelling:
    pure - purify, solid - solidify, beauty - beautify,
    class - classify, terror - terrify

en- or em- at the front:
    rich - enrich, able - enable, power - empower,
    title - entitle, circle - encircle

Some words are a noun and a verb with no change at all:
    a text - Text me later. an email - I'll email you.
""")


def the_passive():
    i = "Rewrite the sentence in the passive."
    write("The passive", 12, pages(
        (i, [change("Someone stole my bike last night.", "My bike was stolen last night.",
                    "My bike got stolen last night.", "My bike"),
             change("They are building a new school.", "A new school is being built.",
                    start="A new school")]),
        (i, [change("A famous architect designed the museum.",
                    "The museum was designed by a famous architect.", start="The museum"),
             change("People speak English all over the world.",
                    "English is spoken all over the world.",
                    start="English")]),
        (i, [change("They have cancelled the concert.", "The concert has been cancelled.",
                    "The concert's been cancelled.", "The concert"),
             change("Someone will meet you at the airport.", "You will be met at the airport.",
                    "You'll be met at the airport.", "You")]),
        (i, [change("The police had arrested the man.",
                    "The man had been arrested by the police.",
                    "The man had been arrested.", "The man"),
             change("You must switch off all phones.", "All phones must be switched off.",
                    start="All phones")]),
        (i, [change("They were repairing the lift when I arrived.",
                    "The lift was being repaired when I arrived.", start="The lift"),
             change("Nobody has cleaned this room for weeks.",
                    "This room hasn't been cleaned for weeks.",
                    "This room has not been cleaned for weeks.", "This room")]),
        (i, [change("They will announce the winner tomorrow.",
                    "The winner will be announced tomorrow.", start="The winner"),
             change("Did anyone invite Tom?", "Was Tom invited?",
                    "Was Tom invited by anyone?", "Was")]),
        (i, [change("Millions of people watch the show.",
                    "The show is watched by millions of people.",
                    "The show is watched by millions.", "The show"),
             change("They should have told us earlier.", "We should have been told earlier.",
                    start="We")]),
        (i, [change("Someone is following us.", "We are being followed.",
                    "We're being followed.", "We"),
             change("They make these watches in Switzerland.",
                    "These watches are made in Switzerland.", start="These watches")]),
    ), note="""
THE PASSIVE

Form: the right form of be + past participle.
    present simple: is/are + participle: Cars are washed here.
    present continuous: is/are being + participle
    past simple: was/were + participle
    past continuous: was/were being + participle
    present perfect: has/have been + participle
    past perfect: had been + participle
    future: will be + participle
    after a modal: can/must/should be + participle
    modal + perfect: should have been + participle

To make a passive sentence, the object of the active sentence
becomes the subject, and the tense of be is the tense of the
active verb:
    The dog bit the boy. -> The boy was bitten by the dog.
    They have sold the farm. -> The farm has been sold.

We use the passive when the action matters more than who did it,
or when we do not know who did it. Leave out "by someone",
"by people" and "by them"; they add nothing:
    Someone has opened my letters. -> My letters have been opened.

Keep "by" when the doer is important or new information:
    This bridge was designed by a woman of twenty-two.

Questions and negatives work as they do with be:
    Was the parcel delivered? The rooms haven't been booked.
""")


# ---------------------------------------------------------------- phrasal verbs

def verbs_up():
    t = "Replace the underlined words with a phrasal verb with up."
    c = "Choose the phrasal verb that can replace the underlined word."
    write("Verbs + up", 2, pages(
        (t, [sub("Could you", "collect me", "from the station at six?", "pick me up"),
             sub("She", "raised", "three children on her own.", "brought up")]),
        (t, [sub("He finally", "arrived", "two hours late.", "turned up",
                 alts="showed up*rolled up"),
             sub("We need to", "invent", "a good excuse.", "make up",
                 alts="think up*dream up*cook up*come up with")]),
        (c, [sub("I've decided to", "start", "yoga.", "take up",
                 ["take over", "set up", "bring up"]),
             sub("Don't", "quit", "now; you're nearly there!", "give up",
                 ["give away", "put up", "make up"])]),
        (t, [sub("I can't hear you. Could you", "speak louder", "?", "speak up"),
             sub("Let's", "meet", "next week for a coffee.", "meet up", alts="catch up")]),
        (t, [sub("House prices have", "risen", "again.", "gone up",
                 alts="shot up*crept up"),
             sub("Can you", "find", "the word in a dictionary?", "look up")]),
        (t, [sub("I'll", "phone you", "tomorrow evening.", "ring you up",
                 alts="phone you up*call you up"),
             sub("Your name", "was mentioned", "at the meeting.", "came up",
                 alts="cropped up")]),
        (c, [sub("A taxi", "stopped", "outside the house.", "pulled up",
                 ["picked up", "held up", "took up"])]),
        (t, [sub("I can't", "tolerate", "his rudeness any longer.", "put up with"),
             sub("What time do you usually", "rise", "?", "get up", alts="wake up")]),
    ), note="""
PHRASAL VERBS WITH UP

Up often means "to a higher level", "completely" or "towards".
    The room has warmed up. (It is warmer now.)
    Eat up your vegetables! (Finish them.)
    A stranger walked up to me. (He walked towards me.)

Some common ones:
    grow up (become an adult), set up (start a business),
    sum up (give the main points), fill up (make full),
    break up (end a relationship), hold up (delay),
    clear up (make tidy; of the weather: get better),
    own up (admit you did something wrong)

Where does the object go?
With a noun, before or after up:
    She filled the tank up. She filled up the tank.
With a pronoun (it, him, them ...), only before up:
    She filled it up. (not: She filled up it)

Some phrasal verbs have no object at all:
    The weather cleared up in the afternoon.

Three-part verbs keep their parts together:
    keep up with (go as fast as): I can't keep up with you.
    face up to (accept a hard fact): He must face up to his debts.
""")


def verbs_down():
    c = "Choose the verb that goes with down."
    write("Verbs + down", 0, pages(
        (c, [gap("The old factory was", "pulled", "down to make way for flats.",
                 ["let", "turned", "calmed"]),
             gap("She", "turned", "down the job because the pay was low.",
                 ["let", "broke", "cut"])]),
        (c, [gap("Our car", "broke", "down on the motorway.", ["let", "put", "turned"]),
             gap("I'm trying to", "cut", "down on sugar.", ["turn", "break", "write"])]),
        (c, [gap("Could you", "write", "down your address for me?",
                 ["let", "turn", "break"]),
             gap("Please", "calm", "down; shouting won't help.", ["break", "let", "cut"])]),
        (c, [gap("I'm sorry I", "let", "you down.", ["broke", "cut", "wrote"]),
             gap("Talks between the two sides have", "broken", "down.",
                 ["let", "cut", "turned"])]),
        (c, [gap("The government has promised to", "crack", "down on tax fraud.",
                 ["break", "let", "turn"]),
             gap("", "Slow", "down! You're driving too fast.", ["Break", "Let", "Cut"])]),
        (c, [gap("After the scandal, the minister", "stepped", "down.",
                 ["let", "cut", "wrote"]),
             gap("Can you", "turn", "down the music? I'm on the phone.",
                 ["cut", "break", "write"])]),
        (c, [gap("She", "put", "the phone down on me!", ["let", "broke", "turned"]),
             gap("It took hours to", "track", "down the owner of the car.",
                 ["turn", "break", "let"])]),
    ), note="""
PHRASAL VERBS WITH DOWN

Down often means "to a lower place or level", "onto paper" or
"to an end".
    Sit down, please. (to a lower place)
    Prices have come down. (to a lower level)
    Note down the number. (onto paper)
    The shop has closed down. (to an end: it no longer exists)

Some others to learn:
    look down on (think you are better than): He looks down on us.
    go down with (become ill with): She's gone down with flu.
    hand down (give to the next generation): The ring was handed
    down from my grandmother.
    settle down (start a quiet life): They married and settled down.
    wind down (relax after work): I need to wind down.
    water down (make weaker): They watered down the plan.

The object of a phrasal verb with down can go before or after
down when it is a noun, but a pronoun goes before down:
    Note down the number. Note the number down. Note it down.
""")


def verbs_on():
    i = "Join the two halves of each sentence."
    write("Verbs + on", 11, [
        pair("Could you switch on", "the heating, please?", i),
        pair("She gets on really well", "with her new boss."),
        pair("Please carry on;", "I didn't mean to interrupt."),
        pair("We're counting on you", "to organise the party."),
        pair("He's put on", "a lot of weight recently."),
        pair("Hold on tight;", "the road gets bumpy here."),
        pair("To start, log on", "with your staff number."),
        pair("The firm has taken on", "twenty new apprentices."),
        pair("Try the dress on", "before you buy it."),
        pair("The party went on", "until nearly midnight."),
        pair("What's going on", "in the flat upstairs?"),
        pair("Let's move on", "to the next point."),
    ], note="""
PHRASAL VERBS WITH ON

On often means "continuing", "connected" or "on the body".
    Keep on walking. (continuing)
    Turn the radio on. (connected to power, working)
    Put your gloves on. (on the body)

Some others to learn:
    get on (with) - have a good relationship; also make progress:
        How are you getting on with the new job?
    go on - continue, or happen: Go on, I'm listening.
    hang on / hold on - wait a short time (informal):
        Hang on, I'll just find my keys.
    take on - accept work or a person; employ:
        I can't take on any more work this month.
    rely on / count on - trust someone to help you
    look on - watch without taking part:
        A crowd looked on as the firemen worked.
    catch on - become popular, or understand:
        The idea never caught on.

Turn on and put on can be split by their object:
    Turn on the TV. Turn the TV on. Turn it on.
""")


def verbs_off():
    c = "Choose a phrasal verb with off to replace the words in bold."
    write("Verbs + off", 1, pages(
        (c, [sub("The match was", "cancelled", "because of snow.", "called off",
                 ["put off", "set off", "turned off"]),
             sub("We'll", "leave", "at dawn to avoid the traffic.", "set off",
                 ["put off", "call off", "show off"])]),
        (c, [sub("The plane", "left the ground", "on time.", "took off",
                 ["went off", "got off", "called off"]),
             sub("The meeting has been", "postponed", "until Friday.", "put off",
                 ["called off", "set off", "cut off"])]),
        (c, [sub("I think the milk has", "gone bad", ".", "gone off",
                 ["turned off", "set off", "got off"]),
             sub("The alarm", "rang", "at six.", "went off",
                 ["set off", "took off", "got off"])]),
        (c, [sub("We were", "disconnected", "in the middle of the call.", "cut off",
                 ["put off", "called off", "shown off"]),
             sub("He's always", "boasting", "about his new car.", "showing off",
                 ["putting off", "setting off", "going off"])]),
        (c, [sub("The smell of the food", "discouraged me", ".", "put me off",
                 ["put off me", "set me off", "called me off"]),
             sub("She", "dozed", "during the film.", "nodded off",
                 ["took off", "showed off", "set off"])]),
        (c, [sub("The company has", "dismissed", "200 workers.", "laid off",
                 ["let off", "set off", "put off"]),
             sub("The police", "released him", "with a warning.", "let him off",
                 ["let off him", "laid him off", "put him off"])]),
        (c, [sub("Please", "remove", "your shoes at the door.", "take off",
                 ["put off", "set off", "get off"]),
             sub("All our hard work has", "been rewarded", "at last.", "paid off",
                 ["laid off", "set off", "got off"])]),
    ), note="""
PHRASAL VERBS WITH OFF

Off often means "away from a place", "no longer working or
happening", or "separated".
    The bus drove off. (away)
    Switch off the lights. (no longer working)
    Peel off the label. (separated)

Some others to learn:
    get off - leave a bus, train or plane: We got off at Leeds.
    see someone off - go to the station or airport to say goodbye
    drop off - fall asleep; also take someone somewhere by car:
        I'll drop you off at the station.
    wear off - become weaker: The effect of the pill wore off.
    break off - end suddenly: They broke off their engagement.
    tell someone off - speak angrily to someone who did wrong
    kick off - start (a football match, or an event)
    rip someone off - make someone pay too much (informal)

With a noun object, off can go before or after the noun:
    Turn off the oven. Turn the oven off.
With a pronoun, off must go after it:
    Turn it off. (not: Turn off it)
""")


def verbs_in():
    c = "Choose the best meaning."
    write("Verbs + in", 8, pages(
        (c, [ask("She handed in her notice. What did she do?",
                 "She told her boss she was leaving.",
                 ["She gave out leaflets.", "She asked for a pay rise."]),
             ask("Thieves broke in last night. What did they do?",
                 "They got into a building by force.",
                 ["They damaged a car.", "They escaped from prison."])]),
        (c, [ask("'Drop in if you're passing.' What are you asked to do?",
                 "to visit for a short time", ["to phone first", "to bring something"]),
             ask("I couldn't take in the news at once. Here 'take in' means ...",
                 "understand fully", ["make smaller", "write down"])]),
        (c, [ask("She was taken in by the salesman. What happened?", "He tricked her.",
                 ["He gave her a job.", "He drove her home."]),
             ask("We checked in at the hotel at nine. What did we do?",
                 "We arrived and gave our names.",
                 ["We paid and left.", "We looked for a hotel."])]),
        (c, [ask("'Let's eat in tonight.' What does the speaker want?",
                 "to have dinner at home", ["to go to a restaurant", "to eat a lot"]),
             ask("After hours of arguing, he gave in. What did he do?",
                 "He stopped arguing and agreed.",
                 ["He went home.", "He handed in his work."])]),
        (c, [ask("Sam will stand in for the manager next week. He will ...",
                 "do the manager's job", ["wait for the manager", "meet the manager"]),
             ask("The new rules come in next month. What will happen?",
                 "They will start to apply.",
                 ["They will arrive by post.", "They will be discussed."])]),
        (c, [ask("'Sorry, can I just butt in?' What does the speaker want?",
                 "to interrupt", ["to leave early", "to sit down"]),
             ask("My sister has moved in with her boyfriend. What's new?",
                 "They live together.", ["She has left him.", "She has helped him move."])]),
        (c, [ask("The evenings are drawing in. What is happening?",
                 "It's getting dark earlier.", ["The evenings are warmer.", "People go out more."]),
             ask("Please fill in the form. What must you do?", "write the answers in it",
                 ["fold it in half", "post it"])]),
    ), note="""
PHRASAL VERBS WITH IN

In often means "into a place", "into a group or a system",
or "arriving". Many of these verbs have no object.
    Come in and sit down. (into a place)
    Count me in! (into a group: I'll take part.)
    What time does the train get in? (arriving)

Some others to learn:
    join in - take part in something others are doing:
        Everyone joined in the singing.
    log in - go into a computer system with a password
    settle in - get used to a new home or job:
        Has your son settled in at his new school?
    pull in - (of a vehicle) move to the side of the road and stop
    sink in - (of news) become fully understood:
        It took a while for the news to sink in.
    hand in - give work to a teacher or an office
    take in - give a home to (The farmer took in the stray dog),
        or make clothes smaller (Can you take in this skirt?)
    lock in - lock a door so that someone cannot get out

Some have an object; with a pronoun, in goes after it:
    Hand in your essays. Hand them in.
""")


def verbs_out():
    i = "Rewrite the sentence with a phrasal verb with out."
    write("Verbs + out", 12, pages(
        (i, [change("We have no milk left.", "We've run out of milk.", start="We've run"),
             change("Please extinguish your cigarettes.", "Please put out your cigarettes.",
                    "Please put your cigarettes out.", "Please put")]),
        (i, [change("I can't solve this puzzle.", "I can't work out this puzzle.",
                    "I can't work this puzzle out.", "I can't work"),
             change("The tickets were all sold very quickly.",
                    "The tickets sold out very quickly.",
                    "The tickets all sold out very quickly."
                    "*The tickets were sold out very quickly."
                    "*The tickets were all sold out very quickly.", "The tickets")]),
        (i, [change("She discovered the truth about him.", "She found out the truth about him.",
                    "She found the truth out about him.", "She found"),
             change("A fire started in the kitchen.", "A fire broke out in the kitchen.",
                    start="A fire broke")]),
        (i, [change("Could you distribute these leaflets?",
                    "Could you hand out these leaflets?",
                    "Could you hand these leaflets out?*Could you give out these leaflets?"
                    "*Could you give these leaflets out?", "Could you"),
             change("Please omit the last paragraph.", "Please leave out the last paragraph.",
                    "Please leave the last paragraph out.", "Please leave")]),
        (i, [change("The plan succeeded in the end.", "The plan worked out in the end.",
                    start="The plan worked"),
             change("He exercises at the gym four times a week.",
                    "He works out at the gym four times a week.", start="He works")]),
        (i, [change("I'll visit the new bar tomorrow.", "I'll check out the new bar tomorrow.",
                    "I'll check the new bar out tomorrow.", "I'll check"),
             change("She is easy to see in a crowd.", "She stands out in a crowd.",
                    start="She stands")]),
        (i, [change("We left the hotel at ten.", "We checked out of the hotel at ten.",
                    start="We checked"),
             change("Can you choose a present for Dad?", "Can you pick out a present for Dad?",
                    "Can you pick a present out for Dad?", "Can you pick")]),
    ), note="""
PHRASAL VERBS WITH OUT

Out often means "away from inside", "to the end" or
"so that it stops", and it can mean "so that people know".
    Get out of the car. (away from inside)
    Hear me out. (to the end)
    Blow out the candles. (so that they stop burning)
    The secret got out. (people know it)

Some others to learn:
    carry out - do a task or a plan: They carried out a survey.
    point out - tell someone a fact: She pointed out a mistake.
    turn out - have a result you did not expect:
        The party turned out to be fun.
    sort out - solve, or put in order: Let's sort out the cupboard.
    drop out - leave a course or a race before the end
    die out - disappear for ever: The tigers may die out here.
    wear out - use until it breaks; also make very tired:
        These shoes have worn out. The trip wore me out.
    figure out - understand after thinking

Run out of, drop out of and get out of have three parts;
the object goes after the last word:
    The printer has run out of ink. (not: run out ink)

With a noun object, out can go before or after the noun;
with a pronoun, after it: Sort out the papers. Sort them out.
""")


def more_phrasal_verbs_1():
    i = "Join the two halves of each sentence."
    write("More phrasal verbs 1", 11, [
        pair("I'm really looking forward", "to my cousin's wedding.", i),
        pair("Could you look after", "my plants while I'm away?"),
        pair("She takes after her father;", "they're both great cooks."),
        pair("I bumped into", "an old school friend today."),
        pair("We fell out", "over who should pay the bill."),
        pair("Can you put me up", "for a couple of nights?"),
        pair("The fire alarm went off,", "so we all left the building."),
        pair("I'll pick you up", "at the station at six."),
        pair("She turned down the offer", "of a place at Oxford."),
        pair("The police are looking into", "how the accident happened."),
        pair("Please fill in", "your details below."),
        pair("He gets on my nerves", "when he talks so loudly."),
        pair("I need to brush up on", "my Spanish before the trip."),
    ], note="""
PHRASAL VERBS: A MIXED SET

A phrasal verb is a verb + a small word (a particle), and often
its meaning cannot be guessed from the two parts:
    take after someone = look or behave like an older relative
    come across someone or something = find or meet by chance
    get over something = get better after an illness or a shock

Some have two particles; the three parts stay together:
    look forward to: I'm looking forward to the holidays.
    run out of: We've run out of stamps.
    get on with: Get on with your work!
    catch up on: I need to catch up on some sleep.

Some take an object; with most of them a noun object can go
before or after the particle, but a pronoun goes before it:
    Put up the tent. Put the tent up. Put it up.

Some cannot be split at all:
    look after, look into, run into, come across, get over
    She looked after the baby. She looked after him.

Many phrasal verbs are informal. In formal writing a one-word
verb is often better: go up - increase, get over - recover,
come back - return.
""")


def more_phrasal_verbs_2():
    t = "Replace the words in blue with a phrasal verb. The particle is in brackets."
    write("More phrasal verbs 2", 4, pages(
        (t, [sub("We", "postponed", "the trip until the autumn.", "put off",
                 alts="put back*pushed back", hint="off"),
             sub("I", "discovered", "that she had lied to me.", "found out", hint="out")]),
        (t, [sub("He", "resembles", "his grandfather.", "takes after", hint="after"),
             sub("The car", "exploded", "in the middle of the night.", "blew up",
                 hint="up")]),
        (t, [sub("I'll", "return your book", "tomorrow.", "give your book back",
                 alts="give back your book*bring your book back*bring back your book"
                      "*hand your book back*hand back your book", hint="back"),
             sub("Please", "continue", "; I'm listening.", "carry on", alts="go on",
                 hint="on")]),
        (t, [sub("The plane", "departed", "an hour late.", "took off", alts="set off",
                 hint="off"),
             sub("We need to", "reduce", "our spending.", "cut down on",
                 alts="cut back on*cut back", hint="down on")]),
        (t, [sub("The children", "misbehaved", "all afternoon.", "played up",
                 alts="acted up*messed about*messed around", hint="up"),
             sub("He", "fainted", "when he saw the blood.", "passed out",
                 alts="blacked out*keeled over", hint="out")]),
        (t, [sub("Our holiday plans", "collapsed", "at the last minute.", "fell through",
                 alts="fell apart", hint="through"),
             sub("She", "mentioned", "the subject of money.", "brought up",
                 alts="touched on", hint="up")]),
        (t, [sub("The meeting", "ended", "at five o'clock.", "broke up",
                 alts="finished up*wound up*wrapped up", hint="up"),
             sub("I'm trying to", "understand", "what went wrong.", "work out",
                 alts="figure out*suss out", hint="out")]),
    ), note="""
ONE-WORD VERBS AND PHRASAL VERBS

In everyday English we often use a phrasal verb where formal
English has a verb of one word. Both are right; the phrasal verb
sounds more natural in conversation.
    escape - get away
    enter - come in, go in
    rise or increase - go up
    visit briefly - drop in, call in
    reject - turn down
    recover - get over: It took her weeks to get over the flu.
    cancel - call off
    leave (a bus or a train) - get off

Keep the tense of the verb you replace:
    She recovered quickly. -> She got over it quickly.

Some phrasal verbs need an object, and then the object may
stand between the verb and the particle:
    They cancelled the party. -> They called the party off.
    or: They called off the party.
    With a pronoun only one order is right:
    They called it off. (not: They called off it)
""")


def more_phrasal_verbs_3():
    i = "Each sentence has one mistake with a phrasal verb. Correct it."
    write("More phrasal verbs 3", 7, pages(
        (i, [change("Can you turn off it, please?", "Can you turn it off, please?",
                    "Can you switch it off, please?"),
             change("I get on well to my neighbours.", "I get on well with my neighbours.",
                    "I get along well with my neighbours.")]),
        (i, [change("She looked up it in the dictionary.",
                    "She looked it up in the dictionary."),
             change("We're running out from time.", "We're running out of time.",
                    "We are running out of time.")]),
        (i, [change("He gave out smoking last year.", "He gave up smoking last year."),
             change("Please fill on this form.", "Please fill in this form.",
                    "Please fill out this form.*Please fill this form in.*Please fill this form out.")]),
        (i, [change("I'm looking forward to see you.", "I'm looking forward to seeing you.",
                    "I am looking forward to seeing you."),
             change("We took up from Gatwick at dawn.", "We took off from Gatwick at dawn.")]),
        (i, [change("Could you pick up me at eight?", "Could you pick me up at eight?"),
             change("She takes over her mother; they're so alike.",
                    "She takes after her mother; they're so alike.")]),
        (i, [change("They called out the wedding at the last minute.",
                    "They called off the wedding at the last minute.",
                    "They called the wedding off at the last minute."),
             change("I came across with an old photo of you.",
                    "I came across an old photo of you.")]),
        (i, [change("Hurry down! We're going to be late.", "Hurry up! We're going to be late."),
             change("The car broke up on the way home.", "The car broke down on the way home.")]),
    ), note="""
COMMON MISTAKES WITH PHRASAL VERBS

1. A pronoun object goes between the verb and the particle:
    Put your coat on. Put on your coat. Put it on.
    (not: Put on it)

2. Verbs that cannot be split keep the object at the end:
    I ran into Jo. I ran into her. (not: I ran her into)

3. The particle changes the meaning, so choose it with care:
    look up (a word) - look after (a child) - look into (a problem)
    turn up (arrive) - turn down (refuse) - turn out (end up)

4. Three-part verbs need all their parts:
    put up with, get on with, look forward to
    I can't put up with the noise. (not: put up the noise)

5. In look forward to and object to, to is a preposition,
so an -ing form follows: We object to paying more.

6. Some verbs do not take a preposition after them at all:
    We discussed the plan. (not: discussed about)
    Phrasal verbs are the same: you meet up with a friend,
    but you come across an old letter, with no "with".
""")


def build():
    perfect_regular()
    perfect_irregular_1()
    perfect_irregular_2()
    perfect_irregular_3()
    perfect_irregular_4()
    perfect_irregular_5()
    perfect_irregular_6()
    perfect_mixed_1()
    perfect_mixed_2()
    perfect_or_past_1()
    perfect_or_past_2()
    past_perfect()
    the_conditional()
    other_compound_tenses()
    modal_verbs()
    infinitive_or_gerund()
    formation_of_verbs()
    the_passive()
    verbs_up()
    verbs_down()
    verbs_on()
    verbs_off()
    verbs_in()
    verbs_out()
    more_phrasal_verbs_1()
    more_phrasal_verbs_2()
    more_phrasal_verbs_3()
