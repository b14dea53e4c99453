"""Turns one letter of the source into the paragraphs of its lesson and the slides of its video.

Pictures are described here as small dicts ("card" names the layout in pictures.py) so that the
plan can be checked and rendered separately.
"""

from dataclasses import dataclass, field

from content_source import (POSITIONS, TRACED_FORMS, has_letter, letter_key, picture_of,
                            plain_word)

SEPARATOR = "_SBR_"
NO_TEXT = "NULLTEXT"
MAX_CHOICES = 4  # choice buttons on the lesson screen


@dataclass
class SubText:
    text: str
    spoken: str
    answer: str = NO_TEXT
    picture: dict | None = None
    choices: list = field(default_factory=list)  # picture choices, the right one first
    # Text choices spoken when tapped, in the order of the answer's parts (the right one first).
    spoken_choices: list = field(default_factory=list)
    strokes: list | None = None  # of a tracing step, over its picture


@dataclass
class Paragraph:
    kind: str
    header: str
    subtexts: list

    @property
    def is_question(self):
        return self.kind != "NRL"


@dataclass
class Said:
    text: str
    writes: int | None = None  # the glyph of the slide's picture written while this is said


@dataclass
class Slide:
    picture: dict
    said: list  # Said, one after the other; a glyph written stays written to the slide's end


def _fill(template, letter, word=None):
    sounds = "، ".join(letter.sounds)
    return template.format(of_letter=letter.of_letter, the_letter=letter.the_letter,
                           word=word or "", sounds=sounds)


def _spoken(text):
    return text.replace("«", "").replace("»", "")


def _others(letters, me, accept, count):
    """`count` other letters spread over the alphabet for which accept(letter) holds."""
    n = len(letters)
    i = letters.index(me)
    order = sorted((j for j in range(n) if j != i), key=lambda j: ((j - i) * 5) % n)
    picked = [letters[j] for j in order if accept(letters[j])][:count]
    if len(picked) < count:
        raise ValueError(f"lesson {me.lesson}: not enough other words for a question")
    return picked


def _word_card(word, highlight):
    return {"card": "word", "word": word["word"], "emoji": picture_of(word), "highlight": highlight}


def _choice(word):
    return {"card": "emoji", "emoji": picture_of(word)}


def lesson_paragraphs(letters, me, phrases):
    key = letter_key(me.letter)
    start, end = me.word_at("start"), me.word_at("end")
    # Wrong choices do not hold the letter anywhere, so that no wrong choice looks half right.
    not_starting = _others(letters, me, lambda o: not has_letter(o.word_at("start")["word"], key),
                           2 * (MAX_CHOICES - 1))
    not_ending = _others(letters, me, lambda o: not has_letter(o.word_at("end")["word"], key),
                         MAX_CHOICES - 1)

    def say(name, word=None):
        return _fill(phrases[name], me, word)

    intro = Paragraph("NRL", say("intro_header"), [
        SubText(say("intro_letter"), say("intro_letter"),
                picture={"card": "letter", "form": me.forms[0], "label": me.name}),
        SubText(say("intro_sounds"), say("intro_sounds"),
                picture={"card": "sounds", "sounds": me.sounds, "labels": phrases["vowel_labels"]}),
    ])
    if me.sounds_note:  # why the vowel card writes the letter otherwise (alef takes a hamza)
        intro.subtexts.append(SubText(me.sounds_note, me.sounds_note,
                                      picture={"card": "sounds", "sounds": me.sounds,
                                               "labels": phrases["vowel_labels"]}))

    forms = Paragraph("NRL", say("forms_header"), [
        SubText(say("forms_all"), say("forms_all") + ": " + phrases["forms_spoken"],
                picture={"card": "forms", "forms": me.forms, "labels": phrases["form_labels"]}),
    ])
    if not me.joins:
        forms.subtexts.append(SubText(say("no_join"), say("no_join"),
                                      picture=_word_card(me.word_at("middle"), True)))

    words = Paragraph("NRL", say("words_header"), [
        SubText(say("word_" + w["position"], plain_word(w["word"])),
                plain_word(w["word"]) + ". " + say("word_" + w["position"], plain_word(w["word"])),
                picture=_word_card(w, True)) for w in me.words
    ])

    false_start = not_starting[0].word_at("start")
    true_false = Paragraph("TF", phrases["tf_header"], [
        SubText(say("tf_starts", plain_word(start["word"])),
                _spoken(say("tf_starts", plain_word(start["word"]))), "YES",
                picture=_word_card(start, False)),
        SubText(say("tf_starts", plain_word(false_start["word"])),
                _spoken(say("tf_starts", plain_word(false_start["word"]))), "NO",
                picture=_word_card(false_start, False)),
        SubText(say("tf_ends", plain_word(end["word"])),
                _spoken(say("tf_ends", plain_word(end["word"]))), "YES",
                picture=_word_card(end, False)),
    ])

    start_words = [start] + [o.word_at("start") for o in not_starting[:MAX_CHOICES - 1]]
    start_pictures = [start] + [o.word_at("start") for o in not_starting[MAX_CHOICES - 1:]]
    start_texts = [plain_word(w["word"]) for w in start_words]
    names = [me.name] + me.look_alikes
    text_choices = Paragraph("MCQ", phrases["mcq_header"], [
        SubText(say("mcq_starts"), say("mcq_starts"), SEPARATOR.join(start_texts),
                spoken_choices=start_texts),
        SubText(phrases["mcq_name"], phrases["mcq_name"], SEPARATOR.join(names),
                picture={"card": "letter", "form": me.forms[0], "label": None},
                spoken_choices=names),
    ])

    end_words = [end] + [o.word_at("end") for o in not_ending]
    picture_choices = Paragraph("MCQ", phrases["pictures_header"], [
        SubText(say("pictures_start"), say("pictures_start"),
                SEPARATOR.join(["IS_IMAGE"] + [plain_word(w["word"]) for w in start_pictures[1:]]),
                choices=[_choice(w) for w in start_pictures]),
        SubText(say("pictures_end"), say("pictures_end"),
                SEPARATOR.join(["IS_IMAGE"] + [plain_word(w["word"]) for w in end_words[1:]]),
                choices=[_choice(w) for w in end_words]),
    ])

    complete = Paragraph("COM", phrases["complete_header"], [
        SubText(say("complete_start", plain_word(start["word"])),
                _spoken(say("complete_start", plain_word(start["word"]))),
                SEPARATOR.join(me.typed_answers("start")), picture=_word_card(start, False)),
        SubText(say("complete_end", plain_word(end["word"])),
                _spoken(say("complete_end", plain_word(end["word"]))),
                SEPARATOR.join(me.typed_answers("end")), picture=_word_card(end, False)),
    ])

    # Connect: row 1 is parts 1 … m, row 2 parts m + 1 … 2m, and part k pairs with part m + k.
    pictured = me.words[:MAX_CHOICES]
    connect = Paragraph("MCH", phrases["connect_header"], [
        SubText(say("connect_pictures"), say("connect_pictures"),
                SEPARATOR.join(["IS_IMAGE"] * len(pictured) +
                               [plain_word(w["word"]) for w in pictured]),
                choices=[_choice(w) for w in pictured]),
    ])
    if me.joins:  # a letter that does not join has the same form at the start and the middle
        placed = [me.word_at(p) for p in POSITIONS]
        connect.subtexts.append(SubText(
            say("connect_forms"), say("connect_forms"),
            SEPARATOR.join(me.forms[1:] + [plain_word(w["word"]) for w in placed])))

    # Tracing: the letter alone, and at the start of a word where that form differs.
    tracing = Paragraph("TRC", phrases["trace_header"], [
        SubText(NO_TEXT, say("trace_" + form), picture={"card": "trace", "form": me.forms[index]},
                strokes=me.strokes[form])
        for form, index in TRACED_FORMS.items() if form in me.strokes
    ])

    paragraphs = [intro, forms, words, true_false, text_choices, picture_choices, complete,
                  connect]
    return paragraphs + ([tracing] if tracing.subtexts else [])


def lesson_greeting(me, phrases):
    return _fill(phrases["greeting"], me)


def _strokes_of_forms(me):
    """The strokes of each of the four forms, where the source has them for that glyph."""
    by_glyph = {me.forms[index]: me.strokes[form] for form, index in TRACED_FORMS.items()
                if form in me.strokes}
    return [by_glyph.get(f) for f in me.forms]


def video_slides(me, phrases):
    def say(name, word=None):
        return _fill(phrases[name], me, word)

    def still(picture, text):
        return Slide(picture, [Said(text)])

    slides = [still({"card": "letter", "form": me.forms[0], "label": me.name},
                    say("greeting") + ". " + say("intro_letter"))]
    if "alone" in me.strokes:  # written as the voice says how, then named once it stands whole
        slides.append(Slide({"card": "trace", "form": me.forms[0], "strokes": me.strokes["alone"]},
                            [Said(say("writing"), writes=0), Said(me.name)]))
    slides.append(still({"card": "sounds", "sounds": me.sounds, "labels": phrases["vowel_labels"]},
                        say("intro_sounds")))
    slides.append(Slide({"card": "forms", "forms": me.forms, "labels": phrases["form_labels"],
                         "strokes": _strokes_of_forms(me)},
                        [Said(say("forms_all"))] +
                        [Said(name, writes=i) for i, name in enumerate(phrases["form_labels"])]))
    for w in me.words:
        word = plain_word(w["word"])
        slides.append(still(_word_card(w, True), word + ". " + say("word_" + w["position"], word)))
    slides.append(still({"card": "letter", "form": me.forms[0], "label": me.name},
                        say("farewell")))
    return slides
