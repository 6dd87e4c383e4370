"""Language Level 1, Verbs."""
from .build import ask, change, gap, line, pair, pick, sub, typed, write  # noqa: F401


# ---- Present Tenses ----

def present_simple():
    c = "Choose the right form of the verb."
    t = "Write the verb in brackets in the present simple."
    write("Present simple 1", 0, [
        gap("My sister", "works", "in a hospital.", ["work"], c, join=True),
        gap("They", "live", "near the station.", ["lives", "living"]),
        gap("He", "watches", "television every evening.", ["watchs", "watch", "watching"], c),
        typed("The shop", "opens", "at nine o'clock.", hint="open", instr=t, join=True),
        typed("We", "go", "swimming on Saturday mornings.", hint="go"),
        gap("Water", "boils", "at 100 degrees Celsius.", ["boil", "is boil"], c),
        typed("My dad", "washes", "the car every Sunday.", hint="wash", instr=t),
        gap("Our teacher", "speaks", "three languages.", ["speak", "is speak", "speaking"], c),
        typed("The baby", "cries", "when she is hungry.", hint="cry", instr=t, join=True),
        typed("Cats", "don't like", "water.", alts="do not like", hint="not like"),
    ], note="""
PRESENT SIMPLE

Use the present simple for things that are always true, and for
habits: things that happen again and again.
  The sun rises in the east.
  I get up at seven every day.

After I, you, we and they, use the base form of the verb:
  I enjoy music. They play chess on Fridays.

After he, she and it (one person or one thing), add -s:
  My uncle drives a taxi. It rains a lot here.

Spelling of the -s form:
  Verbs like catch, push, kiss, fix and do add -es:
    catch - catches, push - pushes, fix - fixes, do - does
  After a consonant and y, change the y to i and add -es:
    study - studies, fly - flies
  After a vowel and y, just add -s:
    play - plays, buy - buys
  The verb have is irregular:
    I have a dog, and my friend has a cat.

The negative is don't (do not) or doesn't (does not) and the base
form of the verb:
  I don't eat fish. My uncle doesn't drive at night.
""")


def present_simple_2():
    t = "Write the words in bold again for the new subject in brackets."
    c = "Choose the right words for the new subject."
    write("Present simple 2", 1, [
        sub("", "I play", "the drums in a band.", "She plays", hint="she", instr=t,
            join=True),
        sub("", "We finish", "school at half past three.", "He finishes", hint="he"),
        sub("", "I buy", "a newspaper every morning.", "Our neighbour buys",
            ["Our neighbour buy", "Our neighbour buies"], instr=c),
        sub("", "You have", "a lovely garden.", "Mrs Brown has", hint="Mrs Brown", instr=t,
            join=True),
        sub("", "They carry", "the shopping home.", "My brother carries", hint="my brother",
            instr=t, join=True),
        sub("", "I do", "the washing-up after dinner.", "Jack does", hint="Jack"),
        sub("", "We catch", "the bus at the corner.", "My cousin catches",
            ["My cousin catchs", "My cousin catch"], instr=c),
        sub("", "My sisters go", "to bed at nine.", "My sister goes", hint="my sister",
            instr=t, join=True),
        sub("", "The boys tidy", "the kitchen on Saturdays.", "Ben tidies", hint="Ben",
            instr=t, join=True),
        sub("", "She teaches", "maths at a big school.", "They teach", hint="they"),
        sub("", "My mum misses", "the old house.", "My parents miss", hint="my parents",
            instr=t, join=True),
        sub("", "We enjoy", "long walks by the sea.", "Grandpa enjoys", hint="Grandpa"),
        sub("", "The children play", "in the park after school.", "The girl plays",
            ["The girl play", "The girl plaies"], instr=c, join=True),
        sub("", "I fly", "to Spain every summer.", "My aunt flies",
            ["My aunt flys", "My aunt fly"]),
        sub("", "You relax", "in the garden after work.", "Mum relaxes", hint="Mum",
            instr=t),
    ], note="""
PRESENT SIMPLE: WHICH SUBJECT TAKES -S?

Look at the subject of the sentence before you choose the verb.

One person or one thing (he, she, it) takes the verb with -s:
  Grandma knits scarves.
  The dog sleeps under the table.
  Mr Lee reads the paper on the train.

I, you, we and they, and more than one person or thing, take
the base form, with no -s:
  I knit too.
  Our dogs sleep in the hall.
  Lucy and her brother read comics.

Be careful: two names joined by "and" are more than one person,
so the verb has no -s. A plural noun (boys, friends, parents) has
no -s on its verb either.

Spelling reminders for the -s form:
  reach - reaches, kiss - kisses, mix - mixes (add -es)
  hurry - hurries (a consonant and y: y changes to i, then -es)
  stay - stays (a vowel and y: just -s)
Three short verbs need care: do and go add -es, and have
changes to has.
""")


def present_simple_questions():
    y = "Make a question. Begin with the word given."
    w = "Make a question. Begin with the question word given."
    write("Present simple questions", 12, [
        change("Hugo speaks Italian.", "Does Hugo speak Italian?", start="Does", instr=y,
               join=True),
        change("They live near the park.", "Do they live near the park?", start="Do"),
        change("The bus stops outside the school.", "Does the bus stop outside the school?",
               start="Does", instr=y, join=True),
        change("You like spicy food.", "Do you like spicy food?", start="Do"),
        change("Omar has a big family.", "Does Omar have a big family?",
               "Has Omar got a big family?", start="Does", instr=y, join=True),
        change("It snows here in winter.", "Does it snow here in winter?", start="Does",
               join=True),
        change("He gets up early on Sundays.", "Does he get up early on Sundays?",
               start="Does"),
        change("Mark works in a hotel.", "Where does Mark work?", start="Where", instr=w,
               join=True),
        change("The museum opens at ten.", "What time does the museum open?",
               start="What time"),
        change("They visit their grandparents every month.",
               "How often do they visit their grandparents?", start="How often", instr=w,
               join=True),
        change("Lisa drinks green tea.", "What does Lisa drink?",
               "What tea does Lisa drink?*What kind of tea does Lisa drink?", start="What"),
        change("Sophie lives with her aunt.", "Who does Sophie live with?",
               "Who lives with her aunt?", start="Who", instr=w, join=True),
        change("They travel to work by train.", "How do they travel to work?", start="How",
               join=True),
        change("You go to bed at eleven.", "When do you go to bed?",
               "What time do you go to bed?", start="When"),
    ], note="""
PRESENT SIMPLE: QUESTIONS

To make a question, put do or does before the subject.
The main verb goes back to its base form (no -s).

Use do with I, you, we and they, and with more than one person:
  You play the piano. -> Do you play the piano?
Use does with he, she and it, and with one person or thing:
  Carl eats fish. -> Does Carl eat fish?
  (NOT: Does Carl eats fish?)

A question word (where, what, when, who, how) comes first.
Then come do or does, the subject and the base form:
  Where do your friends meet?
  What time does the shop close?
  How often does Zoe swim?

Who ... with? and Where ... from? put the little word at the end:
  Who do you sit with? Where does your teacher come from?

Short answers:
  Do you like cats? - Yes, I do. / No, I don't.
  Does it hurt? - Yes, it does. / No, it doesn't.
""")


def present_simple_negative():
    i = "Write the sentence in the negative."
    write("Present simple negative", 12, [
        change("My grandad drinks coffee.", "My grandad doesn't drink coffee.",
               "My grandad does not drink coffee.", "My grandad", i, join=True),
        change("We eat meat on Fridays.", "We don't eat meat on Fridays.",
               "We do not eat meat on Fridays.", "We"),
        change("The lift works.", "The lift doesn't work.", "The lift does not work.",
               "The lift", i, join=True),
        change("I understand the question.", "I don't understand the question.",
               "I do not understand the question.", "I"),
        change("Jenny has a car.", "Jenny doesn't have a car.",
               "Jenny does not have a car.*Jenny hasn't got a car.*Jenny has not got a car.",
               "Jenny", i, join=True),
        change("They watch the news.", "They don't watch the news.",
               "They do not watch the news.", "They"),
        change("This shop sells stamps.", "This shop doesn't sell stamps.",
               "This shop does not sell stamps.", "This shop", i, join=True),
        change("My brother plays computer games.", "My brother doesn't play computer games.",
               "My brother does not play computer games.", "My brother"),
        change("You need a coat today.", "You don't need a coat today.",
               "You do not need a coat today.", "You", i, join=True),
        change("Paul goes to the gym.", "Paul doesn't go to the gym.",
               "Paul does not go to the gym.", "Paul"),
        change("The bank is open on Sundays.", "The bank isn't open on Sundays.",
               "The bank is not open on Sundays.*The bank's not open on Sundays.",
               "The bank", i, join=True),
        change("My shoes are new.", "My shoes aren't new.", "My shoes are not new.",
               "My shoes"),
        change("Our dog barks at strangers.", "Our dog doesn't bark at strangers.",
               "Our dog does not bark at strangers.", "Our dog", i),
    ], note="""
PRESENT SIMPLE: THE NEGATIVE

Put don't (do not) or doesn't (does not) before the base form of
the verb.

Use don't with I, you, we and they, and with more than one person:
  I like horror films. -> I don't like horror films.
Use doesn't with he, she and it, and with one person or thing:
  Mr Hall teaches French. -> Mr Hall doesn't teach French.

After doesn't the verb has no -s:
  She doesn't know. (NOT: She doesn't knows.)

The verb have works in the same way:
  Kim doesn't have a phone.
In British English you can also say: Kim hasn't got a phone.

The verb be is different. It makes its negative with not and
needs no do:
  I'm not late. The bus isn't full. The streets aren't busy.

In speaking we nearly always use the short forms don't, doesn't,
isn't and aren't.
""")


def present_continuous():
    t = "Write the verb in brackets in the present continuous."
    c = "Choose the right form of the verb."
    write("Present continuous", 0, [
        typed("Look! It", "is snowing", "again.", hint="snow", instr=t, join=True),
        typed("Dad", "is making", "pancakes in the kitchen.", hint="make", join=True),
        typed("The children", "are swimming", "in the lake.", hint="swim"),
        gap("Shh! The baby", "is sleeping", ".", ["is sleep", "are sleeping", "sleeping"], c,
            join=True),
        gap("We", "are waiting", "for the bus.", ["is waiting", "are wait", "waiting"]),
        typed("I", "am writing", "an email to my teacher.", hint="write", instr=t, join=True),
        typed("Why are you", "sitting", "on the floor?", hint="sit", join=True),
        typed("Mum", "is lying", "on the sofa.", hint="lie"),
        gap("Listen! Somebody", "is knocking", "at the door.",
            ["are knocking", "knocking", "is knoking"], c, join=True),
        gap("You", "are standing", "on my foot!", ["is standing", "are stand", "standing"]),
        typed("My friends", "are dancing", "to the music.", hint="dance", instr=t, join=True),
        typed("Tom", "is getting", "ready for school.", hint="get", join=True),
        typed("The sun", "is shining", "today.", hint="shine"),
        gap("I", "am reading", "a very good book.", ["is reading", "am read", "are reading"],
            c),
    ], note="""
PRESENT CONTINUOUS

Use the present continuous for something that is happening now,
at the moment of speaking.

Make it with am, is or are and the -ing form of the verb:
  I am eating.
  He is eating. (she is, it is)
  We are eating. (you are, they are)

In speaking we use the short forms: I'm, he's, she's, it's,
we're, you're, they're.

Words like now, at the moment, Look! and Listen! often go with
this tense:
  Look! The cat is climbing the tree.
  Ellie is talking on the phone at the moment.

Spelling of the -ing form:
  Most verbs just add -ing: cook - cooking, play - playing
  A final -e goes: come - coming, ride - riding
  A short verb that ends in one vowel and one consonant doubles
  the consonant: stop - stopping, put - putting, plan - planning
  Verbs like die and tie change their ending: dying, tying
""")


def simple_or_continuous_1():
    c = "Choose the present simple or the present continuous."
    t = "Write the verb in brackets in the present simple or the present continuous."
    write("Simple or continuous 1", 0, [
        gap("Amy usually", "walks", "to school.", ["is walking", "walk"], c, join=True),
        gap("Look! Amy", "is running", "for the bus.", ["runs", "run"], join=True),
        gap("We", "play", "football every Saturday.", ["are playing", "plays"]),
        gap("Listen! Someone", "is singing", "in the garden.", ["sings", "sing"], c,
            join=True),
        gap("Sorry, I can't talk now. I", "am cooking", "dinner.", ["cook", "cooks"]),
        typed("Cows", "eat", "grass.", hint="eat", instr=t, join=True),
        typed("Be quiet, please. Grandpa", "is having", "a nap.", hint="have"),
        gap("My sister never", "drinks", "coffee.", ["is drinking", "drink"], c, join=True),
        gap("The library always", "closes", "at six on Saturdays.", ["is closing", "close"]),
        typed("Take an umbrella. It", "is raining", ".", hint="rain", instr=t, join=True),
        typed("Sam", "goes", "to the dentist twice a year.", hint="go"),
        gap("Where's Tom? He", "is having", "a shower.", ["has", "have"], c, join=True),
        gap("Hurry up! Everybody", "is waiting", "for you.", ["waits", "are waiting"]),
        typed("Water", "freezes", "at zero degrees.", hint="freeze", instr=t),
    ], note="""
PRESENT SIMPLE OR PRESENT CONTINUOUS?

The present simple is for habits (things that happen again and
again) and for things that are always true:
  I visit my grandma every Sunday.
  Birds build nests.
Words that often go with it: always, usually, often, sometimes,
never, every day, on Mondays, once a week.

The present continuous is for something happening now, at this
moment:
  Shh! I'm doing my homework.
  Look! The bus is coming.
Words that often go with it: now, right now, at the moment,
Look! and Listen!

Compare:
  Jo usually wears jeans, but today she's wearing a dress.
  Leo swims on Fridays. He's swimming right now.
""")


def simple_or_continuous_2():
    i = "Choose the right answer."
    write("Simple or continuous 2", 8, [
        ask("What is Dad doing in the kitchen?", "He's making breakfast.",
            ["He makes breakfast.", "He making breakfast."], i, join=True),
        ask("What do you usually do on Sunday mornings?", "I go swimming with my friends.",
            ["I'm going swimming with my friends."]),
        ask("Can you help me with this box, Tom?", "Sorry, I'm washing my hair.",
            ["Sorry, I wash my hair."], i, join=True),
        ask("How often do you see your cousins?", "We see them every summer.",
            ["We are seeing them every summer.", "We seeing them every summer."]),
        ask("Do you like the soup?", "Yes, it tastes great.", ["Yes, it's tasting great."],
            i, join=True),
        ask("Does Anna speak Spanish?", "Yes, she speaks it very well.",
            ["Yes, she's speaking it very well.", "Yes, she speak it very well."]),
        ask("What are the children doing now?", "They're playing in the garden.",
            ["They play in the garden.", "They plays in the garden."], i, join=True),
        ask("Why are you crying?", "Because I'm chopping onions.",
            ["Because I chop onions.", "Because I chopping onions."]),
        ask("Do you know that man?", "Yes, I know him well.", ["Yes, I'm knowing him well."],
            i, join=True),
        ask("What is your brother doing at the moment?", "He's watching a film.",
            ["He watches a film.", "He watch a film."]),
        ask("Is it raining?", "No, the sun is shining.", ["No, the sun shines."], i,
            join=True),
        ask("How do you get to work?", "I usually take the bus.",
            ["I'm usually taking the bus.", "I usually taking the bus."]),
        ask("What do you want for your birthday?", "I want a new bike.",
            ["I'm wanting a new bike."], i, join=True),
        ask("Are you busy?", "Yes, I'm writing a report.",
            ["Yes, I write a report.", "Yes, I writing a report."]),
    ], note="""
SIMPLE OR CONTINUOUS? QUESTIONS AND ANSWERS

A question in the present simple asks about habits, jobs or facts,
and the answer is usually in the present simple too:
  Where does your uncle live? - He lives in Cardiff.
A question in the present continuous asks about now, and the
answer is in the present continuous:
  What are you cooking? - I'm cooking soup.

Compare:
  What do you do? (What is your job?) - I'm a pilot.
  What are you doing? (at this moment) - I'm looking for my glasses.

Some verbs are almost never used in the continuous, even when we
talk about now. They are about thinking, feeling and having:
  know, understand, believe, like, love, hate, want, need, own
  I need a drink. (NOT: I'm needing a drink.)
  Do you understand? (NOT: Are you understanding?)

Do not forget am, is or are in the continuous:
  She's reading. (NOT: She reading.)
""")


# ---- Simple past ----

def simple_past_regular():
    t = "Write the verb in brackets in the simple past."
    c = "Choose the right spelling of the simple past."
    write("Simple past regular", 0, [
        typed("Yesterday we", "walked", "to the beach.", hint="walk", instr=t, join=True),
        typed("I", "phoned", "my grandma last night.", hint="phone"),
        gap("Yesterday the film", "started", "late.", ["startted", "startet", "start"], c,
            join=True),
        gap("The bus", "stopped", "suddenly and I fell over.", ["stoped", "stops", "stopping"]),
        typed("She", "studied", "French at school.", hint="study", instr=t, join=True),
        typed("We", "stayed", "in a small hotel.", hint="stay", join=True),
        typed("My brother", "carried", "my suitcase upstairs.", hint="carry"),
        gap("Last year we", "planned", "our holiday carefully.", ["planed", "plan", "planning"],
            c, join=True),
        gap("Last week he", "dropped", "his phone in the river.", ["droped", "drops", "drop"]),
        typed("The baby next door", "cried", "all night.", hint="cry", instr=t, join=True),
        typed("I", "liked", "the end of the story.", hint="like", join=True),
        typed("It", "rained", "all weekend.", hint="rain"),
        gap("Last night we", "danced", "until midnight.", ["danceed", "dansed", "dance"], c),
        typed("My parents", "enjoyed", "the concert.", hint="enjoy", instr=t, join=True),
        typed("The teacher", "smiled", "at me.", hint="smile", instr=t),
    ], note="""
SIMPLE PAST: REGULAR VERBS

Use the simple past for actions that are finished, often with
yesterday, last week, last year or ago.

Regular verbs add -ed, and the form is the same for every person:
  I cooked, you cooked, she cooked, we cooked, they cooked

Spelling:
  Most verbs just add -ed: look - looked, open - opened
  A verb that ends in -e adds only -d: hope - hoped, move - moved
  A consonant and y: the y changes to i, then add -ed:
  try - tried, hurry - hurried
  A vowel and y: just add -ed: play - played, obey - obeyed
  A short verb that ends in one vowel and one consonant doubles
  the consonant: shop - shopped, rob - robbed
  In British English a final -l after one vowel doubles too:
  travel - travelled, cancel - cancelled

The -ed ending sounds different after different verbs:
  /t/ in asked, /d/ in opened, /id/ in wanted and needed.
""")


def simple_past_irregular_1():
    t = "Write the verb in brackets in the simple past."
    c = "Choose the right form of the verb be."
    write("Simple past irregular 1", 0, [
        typed("Last summer we", "went", "to Wales.", hint="go", instr=t, join=True),
        typed("I", "had", "a sandwich for lunch.", hint="have", join=True),
        typed("The dog", "ate", "all the biscuits.", hint="eat"),
        typed("We", "saw", "a rainbow after the storm.", hint="see", instr=t, join=True),
        typed("My cousins", "came", "to stay for the weekend.", hint="come", join=True),
        typed("She", "got", "a lovely card from her aunt.", hint="get"),
        gap("I", "was", "at home all day yesterday.", ["were", "am", "be"], c, join=True),
        gap("The shops", "were", "very busy last Saturday.", ["was", "are", "been"]),
        typed("Dad", "made", "a cake for my birthday.", hint="make", instr=t, join=True),
        typed("I", "did", "a puzzle with my little brother.", hint="do", join=True),
        typed("He", "took", "a lot of photos in Rome.", hint="take"),
        typed("Mum", "bought", "me a new coat.", hint="buy", instr=t, join=True),
        typed("Grandma", "gave", "us some sweets.", hint="give"),
    ], note="""
SIMPLE PAST: IRREGULAR VERBS

Regular verbs add -ed in the simple past: walk - walked.
Many of the most common verbs are irregular. Each one has its own
past form, and you learn them one by one, like new words:
  sit - sat
  run - ran
  know - knew
  think - thought

Good news: the past form is the same for every person.
  I sat, you sat, she sat, we sat, they sat

The verb be is the only verb with two past forms:
  I was, he was, she was, it was
  you were, we were, they were
  My phone was on the table. My keys were in my bag.

Learn the verbs in small groups and say them out loud:
  sit, sat - run, ran - know, knew
""")


def simple_past_irregular_2():
    i = "Choose the right answer to the question."
    write("Simple past irregular 2", 8, [
        ask("What did you drink at the party?", "I drank orange juice.",
            ["I drinked orange juice.", "I drunk orange juice."], i, join=True),
        ask("Did you bring an umbrella?", "Yes, I brought a big one.",
            ["Yes, I bringed a big one.", "Yes, I brang a big one."]),
        ask("What did you think of the film?", "I thought it was great.",
            ["I thinked it was great.", "I thoughted it was great."], i, join=True),
        ask("Did you know the answer?", "Yes, I knew it at once.",
            ["Yes, I knowed it at once.", "Yes, I known it at once."]),
        ask("What did Sam tell you?", "He told me a funny story.",
            ["He telled me a funny story.", "He tell me a funny story."], i, join=True),
        ask("Who wrote this letter?", "My grandfather wrote it.",
            ["My grandfather writed it.", "My grandfather written it."]),
        ask("Did you read the book?", "Yes, I read it in two days.",
            ["Yes, I readed it in two days.", "Yes, I red it in two days."], i, join=True),
        ask("How did you sleep last night?", "I slept very well, thanks.",
            ["I sleeped very well, thanks.", "I sleept very well, thanks."]),
        ask("Where did you sit on the train?", "I sat next to the window.",
            ["I sitted next to the window.", "I seat next to the window."], i, join=True),
        ask("How far did you run this morning?", "I ran five kilometres.",
            ["I runned five kilometres.", "I run five kilometres."]),
        ask("Did you find your keys?", "Yes, I found them in my coat.",
            ["Yes, I finded them in my coat.", "Yes, I founded them in my coat."], i,
            join=True),
        ask("What did the teacher say?", "She said the test was easy.",
            ["She sayed the test was easy.", "She told the test was easy."]),
    ], note="""
SIMPLE PAST: IRREGULAR VERBS IN QUESTIONS AND ANSWERS

In a question with did, the verb stays in its base form.
In the answer, without did, use the past form:
  What did you eat? - I ate a pizza.
  Did she go out? - Yes, she went to the cinema.

So listen to the question: it gives you the verb, and you change
it to the past form in your answer.

Irregular verbs never add -ed: the past of go is went, and the
past of take is took.

Do not use the past participle (the third form of the verb) on
its own:
  I saw it. (NOT: I seen it.)
  She did it. (NOT: She done it.)

The verbs say and tell are both about speaking, but tell needs a
person after it: you say something, but you tell somebody
something.
""")


def simple_past_irregular_3():
    t = "The red verb is in the base form. Write it in the simple past."
    c = "Choose the simple past of the red verb."
    write("Simple past irregular 3", 3, [
        sub("Last Saturday we", "ride", "our bikes to the lake.", "rode", instr=t, join=True),
        sub("My uncle", "drive", "us to the airport yesterday.", "drove"),
        sub("Last year we", "fly", "to Greece for our holiday.", "flew",
            ["flied", "flown", "flyed"], instr=c, join=True),
        sub("I", "fall", "off my bike last week.", "fell", ["falled", "felt", "fallen"]),
        sub("After the long walk I", "feel", "very tired.", "felt", instr=t, join=True),
        sub("I", "lose", "my ticket on the bus yesterday.", "lost"),
        sub("We", "meet", "our new neighbours last night.", "met", instr=t, join=True),
        sub("Dad", "pay", "for the meal last night.", "paid"),
        sub("She", "put", "the milk in the fridge an hour ago.", "put", instr=t, join=True),
        sub("The farmer", "sell", "his old tractor last month.", "sold", join=True),
        sub("I", "send", "you a message this morning.", "sent"),
        sub("Our teacher", "speak", "to my parents yesterday.", "spoke",
            ["speaked", "spoken", "spoked"], instr=c, join=True),
        sub("On holiday we", "swim", "in the sea every day.", "swam",
            ["swimmed", "swum", "swimed"], instr=c),
    ], note="""
SIMPLE PAST: IRREGULAR VERBS (3)

The simple past is for a finished time: yesterday, last night,
last year, two days ago, on holiday.

Irregular verbs have their own past forms, but some of them
follow patterns. Learning a pattern helps you to remember them.

Some change a vowel:
  win - won, sing - sang, wake - woke
Some end in -t:
  sleep - slept, keep - kept, build - built
Some end in ought or aught, which sound the same:
  buy - bought, catch - caught
A few do not change at all:
  cut - cut, hit - hit, let - let

Do not use the third form of the verb as the simple past:
  We saw a film. (NOT: We seen a film.)
""")


def simple_past_irregular_4():
    t = "Write the verb in brackets in the simple past."
    c = "Choose the right form of the verb."
    write("Simple past irregular 4", 0, [
        typed("Our cat", "caught", "a mouse in the garden.", hint="catch", instr=t, join=True),
        typed("I", "wore", "my new jacket to the party.", hint="wear"),
        gap("Mrs Green", "taught", "us to swim.", ["teached", "thought", "tought"], c,
            join=True),
        gap("Our team", "won", "the cup last season.", ["winned", "wan", "win"]),
        typed("Oh dear! Who", "broke", "the window?", hint="break", instr=t, join=True),
        typed("I", "forgot", "my friend's birthday.", hint="forget"),
        gap("She", "chose", "the blue dress in the end.", ["choosed", "chosed", "choose"], c,
            join=True),
        gap("We", "heard", "a strange noise in the night.", ["heared", "herd", "hear"]),
        typed("He", "kept", "the letter in a drawer for years.", hint="keep", instr=t,
              join=True),
        typed("We", "spent", "two weeks by the sea.", hint="spend"),
        gap("My sister", "lent", "me her bike.", ["lended", "borrowed", "lend"], c, join=True),
        gap("Everyone", "stood", "up when the judge came in.", ["standed", "stand", "stooded"]),
        typed("I", "understood", "every word of the lesson.", hint="understand", instr=t),
    ], note="""
SIMPLE PAST: IRREGULAR VERBS (4)

Irregular verbs do not add -ed, but many of them fall into groups
with the same pattern. A group is easier to learn than one verb at
a time.

Like buy - bought (it rhymes with "sort"):
  bring - brought, fight - fought, think - thought
Like know - knew:
  grow - grew, throw - threw, fly - flew
Like ride - rode:
  write - wrote, drive - drove, speak - spoke
Like send - sent:
  bend - bent, build - built
Like sleep - slept:
  sweep - swept, feel - felt

Two verbs that learners often mix up:
  You borrow something from a person.
  You lend something to a person.
""")


def simple_past_irregular_5():
    i = "Write the sentence in the simple past. Begin with the words given."
    write("Simple past irregular 5", 12, [
        change("I wake up at seven.", "Yesterday I woke up at seven.", start="Yesterday I",
               instr=i, join=True),
        change("The lesson begins at nine.", "Yesterday the lesson began at nine.",
               start="Yesterday the lesson"),
        change("The phone rings all the time.", "Last night the phone rang all the time.",
               start="Last night the phone", instr=i, join=True),
        change("He shakes hands with everyone.", "At the party he shook hands with everyone.",
               start="At the party he"),
        change("The cat steals food from the table.",
               "This morning the cat stole food from the table.",
               start="This morning the cat", instr=i, join=True),
        change("The children throw snowballs.", "Last winter the children threw snowballs.",
               start="Last winter the children"),
        change("Grandad grows tomatoes.", "Last summer Grandad grew tomatoes.",
               start="Last summer Grandad", instr=i, join=True),
        change("My little sister draws pictures of horses.",
               "Yesterday my little sister drew pictures of horses.",
               start="Yesterday my little sister"),
        change("The children hide behind the door.",
               "Yesterday the children hid behind the door.", start="Yesterday the children",
               instr=i, join=True),
        change("A cold wind blows from the north.", "Last night a cold wind blew from the north.",
               start="Last night a cold wind"),
        change("My brothers fight about the computer.",
               "Yesterday my brothers fought about the computer.",
               start="Yesterday my brothers", instr=i, join=True),
        change("We sing in the school choir.", "Last year we sang in the school choir.",
               start="Last year we"),
    ], note="""
SIMPLE PAST: IRREGULAR VERBS (5)

When a sentence is about a finished time in the past, its verb
goes into the simple past. Words like these show the time:
  yesterday, last night, last week, last year, this morning,
  two days ago, when I was young

Only the verb changes. The rest of the sentence stays the same:
  Every day I catch the bus.
  Yesterday I caught the bus.

  Our dog often bites the postman.
  Last week our dog bit the postman.

Irregular verbs have their own past forms. Two patterns that help:
  An i can change to a: swim - swam, drink - drank
  The vowel sound can change: know - knew, fly - flew
Careful: show is regular (showed), and so is snow (snowed).
""")


def simple_past_irregular_6():
    i = "Correct the verb in the sentence."
    write("Simple past irregular 6", 7, [
        change("The dog digged a hole in the garden.", "The dog dug a hole in the garden.",
               instr=i, join=True),
        change("She feeded the ducks by the river.", "She fed the ducks by the river."),
        change("The guide leaded us up the hill.", "The guide led us up the hill.", instr=i,
               join=True),
        change("He bended down to tie his shoe.", "He bent down to tie his shoe."),
        change("The old boat sinked in the storm.", "The old boat sank in the storm.", instr=i,
               join=True),
        change("I sticked a stamp on the envelope.", "I stuck a stamp on the envelope."),
        change("The lake freezed last winter.", "The lake froze last winter.", instr=i,
               join=True),
        change("She forgived her brother in the end.", "She forgave her brother in the end."),
        change("The striker shooted and scored.", "The striker shot and scored.", instr=i,
               join=True),
        change("I teared my jeans on a nail.", "I tore my jeans on a nail."),
        change("A mosquito bited me on the arm.", "A mosquito bit me on the arm.", instr=i,
               join=True),
        change("She holded the baby very carefully.", "She held the baby very carefully."),
        change("The children swinged on the gate.", "The children swung on the gate.",
               instr=i, join=True),
        change("He spreaded butter on his toast.", "He spread butter on his toast."),
        change("My brother becomed a doctor.", "My brother became a doctor.", instr=i),
    ], note="""
SIMPLE PAST: IRREGULAR VERBS (6)

A very common mistake is to add -ed to an irregular verb. It
sounds like a past form, but it is not English. Irregular verbs
have their own past forms, and you learn each one.

Some help with patterns:
  A few verbs do not change at all:
    cut - cut, hit - hit, put - put, shut - shut, cost - cost
  Some have a short vowel and end in -t or -d:
    meet - met, feel - felt, keep - kept, read - read
  Some change i to a or to u:
    ring - rang, drink - drank, sting - stung
  Some change their vowel to o:
    wake - woke, speak - spoke, steal - stole

When you are not sure, look the verb up in a dictionary. It shows
the past form of every irregular verb.
""")


def simple_past_mixed_1():
    t = "Write the verbs in brackets in the simple past."
    write("Simple past mixed 1", 0, [
        typed("Last Sunday we", "decided", "to go to the seaside.", hint="decide", instr=t,
              join=True),
        typed("We", "left", "home at eight o'clock.", hint="leave", join=True),
        typed("The journey", "took", "two hours.", hint="take"),
        typed("When we", "arrived", ", the beach was empty.", hint="arrive", instr=t,
              join=True),
        typed("My brother and I", "built", "a big sandcastle.", hint="build", join=True),
        typed("Mum", "read", "a book under an umbrella.", hint="read"),
        typed("At one o'clock we", "had", "fish and chips.", hint="have", instr=t, join=True),
        typed("Then Dad", "tried", "to fly a kite.", hint="try", join=True),
        typed("The wind", "was", "very strong.", hint="be"),
        typed("The kite", "flew", "away over the sea!", hint="fly", instr=t, join=True),
        typed("We all", "laughed", "a lot.", hint="laugh"),
        typed("In the afternoon it", "started", "to rain.", hint="start", instr=t, join=True),
        typed("So we", "ran", "back to the car.", hint="run", join=True),
        typed("We", "got", "home at six, tired but happy.", hint="get"),
    ], note="""
SIMPLE PAST: REGULAR AND IRREGULAR VERBS

A story about the past tells what happened, one thing after
another. Each of these verbs is in the simple past.

Regular verbs add -ed (or only -d after a final e):
  cook - cooked, smile - smiled
  After a consonant and y, the y changes to i: copy - copied
Irregular verbs have their own past forms:
  swim - swam, sell - sold, wake - woke
A few verbs do not change: cut - cut, hit - hit

The verb be has two past forms: was (I, he, she, it) and were
(you, we, they).

Is a verb regular or irregular? If you are not sure, look it up:
a dictionary shows the past form of every irregular verb.
""")


def simple_past_mixed_2():
    i = "Join each question to its short answer."
    write("Simple past mixed 2", 11, [
        pair("Did you enjoy the concert?", "Yes, I did.", i),
        pair("Did your uncle find his dog?", "No, he didn't."),
        pair("Did Maria get the job?", "Yes, she did."),
        pair("Did the bus come on time?", "No, it didn't."),
        pair("Did your friends stay late?", "Yes, they did."),
        pair("Were you at work on Monday?", "No, I wasn't."),
        pair("Was the water cold?", "Yes, it was."),
        pair("Was your dad angry?", "No, he wasn't."),
        pair("Was Emma at the party?", "Yes, she was."),
        pair("Were the tickets expensive?", "No, they weren't."),
    ], note="""
SIMPLE PAST: QUESTIONS AND SHORT ANSWERS

With the verb be, the question begins with Was or Were, and the
short answer uses was or were too:
  Were they late? - Yes, they were.
  Was it sunny? - No, it wasn't.

With every other verb, the question begins with Did, and the short
answer uses did or didn't:
  Did he call you? - Yes, he did.
  Did the film start? - Yes, it did.

In the short answer, use a pronoun (I, he, she, it, they) for the
person or thing in the question:
  Did your aunt come? - No, she didn't.
  Did the boys win? - No, they didn't.

A question with you gets an answer with I (or with we, when you
means more than one person):
  Were you hungry? - Yes, I was.
  Did you sleep? - No, I didn't.
""")


def simple_past_questions_1():
    c = "Choose the right word."
    t = "Write the verb in brackets in the right form."
    write("Simple past questions 1", 0, [
        gap("", "Did", "you go out last night?", ["Were", "Do"], c, join=True),
        gap("", "Were", "you at the cinema on Friday?", ["Did", "Was"]),
        typed("Did you", "enjoy", "the match?", hint="enjoy", instr=t, join=True),
        typed("Did they", "see", "the fireworks?", hint="see"),
        gap("Did she", "buy", "a new phone?", ["bought", "buys", "buyed"], c, join=True),
        gap("", "Was", "the hotel nice?", ["Were", "Did"]),
        typed("Did Ben", "pass", "his exam?", hint="pass", instr=t, join=True),
        typed("What time did you", "get", "home last night?", hint="get", join=True),
        typed("Where did you", "put", "my keys?", hint="put"),
        gap("Did your parents", "like", "the present?", ["liked", "likes", "liking"], c,
            join=True),
        gap("", "Did", "it rain on your holiday?", ["Was", "Were"]),
        gap("", "Were", "the children tired after the trip?", ["Was", "Did"], c, join=True),
        gap("Did you", "have", "a good weekend?", ["had", "has", "having"], join=True),
        gap("", "Was", "your teacher angry?", ["Were", "Did"]),
    ], note="""
SIMPLE PAST: QUESTIONS

With most verbs, begin the question with Did. After did, the verb
is in the base form:
  Did you watch the game? (NOT: Did you watched the game?)
  Did Lucy call her mum?

A question word comes before did:
  When did they arrive? Why did he leave early?

With the verb be, do not use did. Put was or were before the
subject:
  Was the film good? (I, he, she, it: was)
  Were your friends there? (you, we, they: were)
""")


def simple_past_questions_2():
    i = "Put the words in order to make a question."
    write("Simple past questions 2", 6, [
        line("Did you sleep well last night?", instr=i),
        line("Where did you buy those shoes?"),
        line("Did your brother pass his driving test?"),
        line("What did you have for breakfast?"),
        line("Was the museum open yesterday?"),
        line("Why did Lucy leave the party early?"),
        line("Who did you meet in town?"),
        line("Did they go to the concert together?", "Did they go together to the concert?"),
        line("How did you get to the station?"),
        line("Were you at home on Sunday?"),
        line("When did your grandparents move to Bristol?"),
        line("Did the film start on time?"),
        line("What time did the party finish?"),
    ], note="""
SIMPLE PAST: WORD ORDER IN QUESTIONS

A yes/no question:
  Did + the subject + the base form + the rest?
  Did your sister enjoy the trip?

A question with a question word:
  The question word + did + the subject + the base form + the rest?
  What did the doctor say?
  How long did you wait?

With the verb be:
  Was or Were + the subject + the rest?
  Were the streets busy?

Words for the time, like yesterday or last week, usually go at the
end of the question:
  Did you see Tom yesterday?
""")


def simple_past_question_words():
    i = "Write the question word. The answer is in brackets."
    write("Simple past question words", 0, [
        typed("", "Where", "did you go on holiday?", hint="To Portugal.", instr=i, join=True),
        typed("", "When", "did you get back?", alts="What day*Which day", hint="On Tuesday.",
              join=True),
        typed("", "Who", "did you go with?", alts="Whom", hint="With my cousins."),
        typed("", "What", "did you eat there?", hint="Lots of fish.", instr=i, join=True),
        typed("", "How", "did you travel?", hint="By plane.", join=True),
        typed("", "How long", "did you stay?", alts="How many days", hint="For ten days."),
        typed("", "Why", "did you choose Portugal?", hint="Because it's warm.", instr=i,
              join=True),
        typed("", "How much", "did the flight cost?", hint="About a hundred pounds.",
              join=True),
        typed("", "What time", "did your plane land?", alts="When", hint="At half past nine."),
        typed("", "Which", "hotel did you stay in?", alts="What",
              hint="The one near the beach.", instr=i, join=True),
        typed("", "What", "happened to your arm?", hint="I fell off a bike.", join=True),
        typed("", "Whose", "camera did you borrow?", alts="Which", hint="My sister's."),
        typed("", "How many", "postcards did you send?", hint="Six.", instr=i, join=True),
        typed("", "Who", "took these photos?", hint="My dad did."),
    ], note="""
QUESTION WORDS IN THE SIMPLE PAST

The question word comes first, then did, the subject and the base
form of the verb:
  Where did you park the car?

What each question word asks about:
  Where: a place. Where did they live? - In Leeds.
  When: a time. When did she phone? - Last night.
  What time: clock time. What time did you wake up? - At seven.
  Who: a person. Who did you see? - Anna.
  What: a thing. What did he buy? - A lamp.
  Why: a reason. Why did you laugh? - Because it was funny.
  How: the way. How did you find us? - With a map.
  How long: the time it lasts. How long did it take? - An hour.
  How much: a price or an amount. How much did it cost? - Ten pounds.
  How many: a number. How many did you buy? - Four.
  Which: one of a group. Which bus did you take? - The last one.
  Whose: the owner. Whose coat did you wear? - Ben's.

When Who or What is the subject of the question, do not use did:
  Who broke the cup? What made that noise?
""")


def past_negative():
    i = "Write the sentence in the negative."
    write("Simple past negative 1", 12, [
        change("I went to school yesterday.", "I didn't go to school yesterday.",
               "I did not go to school yesterday.", "I", i, join=True),
        change("She liked the film.", "She didn't like the film.", "She did not like the film.", "She"),
        change("We played tennis on Sunday.", "We didn't play tennis on Sunday.",
               "We did not play tennis on Sunday.", "We", i),
        change("He bought a new car.", "He didn't buy a new car.", "He did not buy a new car.", "He", i),
        change("They saw the accident.", "They didn't see the accident.",
               "They did not see the accident.", "They", i, join=True),
        change("My mother cooked dinner last night.", "My mother didn't cook dinner last night.",
               "My mother did not cook dinner last night.", "My mother"),
        change("The children ate all the cake.", "The children didn't eat all the cake.",
               "The children did not eat all the cake.", "The children", i),
        change("I was tired after the journey.", "I wasn't tired after the journey.",
               "I was not tired after the journey.", "I", i, join=True),
        change("You told me the truth.", "You didn't tell me the truth.",
               "You did not tell me the truth.", "You"),
        change("Sam wrote a letter to his aunt.", "Sam didn't write a letter to his aunt.",
               "Sam did not write a letter to his aunt.", "Sam", i),
    ], note="""
SIMPLE PAST: THE NEGATIVE

To make a verb negative in the simple past, use didn't (did not)
and the base form of the verb:
  We walked home. -> We didn't walk home.
  Kate found her purse. -> Kate didn't find her purse.

The past is shown by did, so the main verb goes back to its base
form:
  He didn't know. (NOT: He didn't knew.)

This is the same for every person: I, you, he, she, it, we, they.

The verb be is different. It does not use did:
  The room was cold. -> The room wasn't (was not) cold.
  We were late. -> We weren't (were not) late.

In speaking, and in emails to friends, we usually use the short
forms didn't, wasn't and weren't.
""")


def past_negative_2():
    i = "Correct the mistake in the negative sentence."
    write("Simple past negative 2", 7, [
        change("I didn't went to the party.", "I didn't go to the party.",
               "I did not go to the party.", instr=i, join=True),
        change("She didn't saw the email.", "She didn't see the email.",
               "She did not see the email."),
        change("We don't visited the castle last week.",
               "We didn't visit the castle last week.",
               "We did not visit the castle last week.", instr=i, join=True),
        change("He not finished his lunch yesterday.",
               "He didn't finish his lunch yesterday.",
               "He did not finish his lunch yesterday."),
        change("They didn't were at school.", "They weren't at school.",
               "They were not at school.", instr=i, join=True),
        change("The weather didn't be good.", "The weather wasn't good.",
               "The weather was not good."),
        change("My phone didn't worked yesterday.", "My phone didn't work yesterday.",
               "My phone did not work yesterday.", instr=i, join=True),
        change("You wasn't at home last night.", "You weren't at home last night.",
               "You were not at home last night."),
        change("Ella doesn't come to school yesterday.", "Ella didn't come to school yesterday.",
               "Ella did not come to school yesterday.", instr=i, join=True),
        change("We didn't had enough time.", "We didn't have enough time.",
               "We did not have enough time."),
        change("The shops wasn't open on Monday.", "The shops weren't open on Monday.",
               "The shops were not open on Monday.*The shop wasn't open on Monday."
               "*The shop was not open on Monday.", instr=i, join=True),
        change("Dad didn't bought any bread.", "Dad didn't buy any bread.",
               "Dad did not buy any bread."),
        change("It not rained last weekend.", "It didn't rain last weekend.",
               "It did not rain last weekend.", instr=i, join=True),
        change("At first I wasn't understand the question.",
               "At first I didn't understand the question.",
               "At first I did not understand the question."),
    ], note="""
SIMPLE PAST NEGATIVE: FOUR COMMON MISTAKES

1. After didn't, use the base form, not the past form:
   He didn't eat it. (NOT: He didn't ate it.)

2. For the past, use didn't, not don't or doesn't:
   Last week she didn't call. (NOT: Last week she doesn't call.)

3. Do not forget did:
   We didn't win. (NOT: We not won.)

4. The verb be has its own negative forms, wasn't and weren't.
   Do not use didn't with it:
   I wasn't ready. (NOT: I didn't be ready.)
   Use wasn't (was not) with I, he, she and it:
   The road wasn't busy.
   Use weren't (were not) with you, we and they:
   The rooms weren't clean. (NOT: The rooms wasn't clean.)
""")


def build():
    present_simple()
    present_simple_2()
    present_simple_questions()
    present_simple_negative()
    present_continuous()
    simple_or_continuous_1()
    simple_or_continuous_2()
    simple_past_regular()
    simple_past_irregular_1()
    simple_past_irregular_2()
    simple_past_irregular_3()
    simple_past_irregular_4()
    simple_past_irregular_5()
    simple_past_irregular_6()
    simple_past_mixed_1()
    simple_past_mixed_2()
    simple_past_questions_1()
    simple_past_questions_2()
    simple_past_question_words()
    past_negative()
    past_negative_2()
