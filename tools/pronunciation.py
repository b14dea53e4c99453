"""What the voice is fed for a text, and the check that it says every text right.

espeak-ng's Arabic drops the long vowel after a doubled letter (التَّاءِ comes out ?att:?'i), so
every shadda followed by a short vowel is first written out as the letter twice (التْتَاءِ).
content/pronunciation.json then holds `say`, text fragments replaced before they reach espeak-ng (an
Arabic respelling, or phonemes in espeak-ng's own [[...]] notation), and `expect`, the phonemes
`espeak-ng -x` prints, clause by clause, for each text the voice is handed (every sentence, prompt,
choice, vowel step, book page and video line, and each letter name and word on its own) once the
fragments are replaced. Those phonemes are what the voice is fed (speech.py).
"""

import functools
import json
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

from content_source import CONTENT_DIR, plain_word

TABLE = CONTENT_DIR / "pronunciation.json"
VOICE = ["espeak-ng", "-v", "ar"]


_VOWEL = "[\u064e\u064f\u0650]"
# A letter with a shadda and a short vowel, in either order.
_DOUBLED = re.compile(f"([^\\W\\d_])(?:\u0651({_VOWEL})|({_VOWEL})\u0651)")
SUKUN = "\u0652"
_PUNCTUATION = re.compile("[\u060c\u061f,.!?:;]+")
# The article after a word that ends in a vowel, read on without a pause: its alef (hamzat al-wasl)
# is not said, nor, before a sun letter (written twice by then), its lam.
_ARTICLE_SUN = re.compile("(?<=[\u064e\u064f\u0650\u0627\u064a]) \u0627\u0644(?=(.)\u0652\\1)")
_ARTICLE = re.compile("(?<=[\u064e\u064f\u0650\u0627\u064a]) \u0627\u0644\u0652")
# Phonemes in [[ ]] (whose : and . are no punctuation), punctuation, or other text.
_PIECE = re.compile("\\[\\[.*?\\]\\]|[\u060c\u061f,.!?:;]+|[^\\[\u060c\u061f,.!?:;]+|\\[")


@functools.lru_cache(maxsize=1)
def _table():
    return json.loads(TABLE.read_text(encoding="utf-8"))


def voice_text(text, say=None):
    """`text` with every fragment of the table replaced (longest first), each doubled letter
    written twice, and the article's alef, where it is not said, left out."""
    say = _table()["say"] if say is None else say
    for fragment in sorted(say, key=len, reverse=True):
        text = text.replace(fragment, say[fragment])
    text = _DOUBLED.sub(lambda m: m.group(1) + SUKUN + m.group(1) + (m.group(2) or m.group(3)),
                        text)
    return _ARTICLE.sub(" \u0644\u0652", _ARTICLE_SUN.sub(" ", text))


def _clause_phonemes(clause):
    out = subprocess.run(VOICE + ["-q", "-x", clause], check=True, capture_output=True, text=True)
    return " ".join(out.stdout.split())


def clauses(text, say=None):
    """The voice text of `text` in its clauses and the punctuation between them, in order: each
    ("said", phonemes) or ("mark", punctuation). The voice is fed these phonemes."""
    parts, clause = [], ""
    for piece in _PIECE.findall(voice_text(text, say)) + ["."]:
        if not _PUNCTUATION.fullmatch(piece):
            clause += piece
            continue
        if clause.strip():
            parts.append(("said", _clause_phonemes(clause)))
        parts.append(("mark", piece))
        clause = ""
    return parts[:-1]


def phonemes(text, say=None):
    """What the voice says for `text`, its clauses' phonemes one after the other."""
    return " ".join(said for kind, said in clauses(text, say) if kind == "said")


def checked_texts(letters, spoken):
    """Every letter name and word of the lessons, each respelled fragment, and every text in
    `spoken`: all that the voice is handed."""
    texts = []
    for l in letters:
        texts += [l.name, l.of_letter] + [plain_word(w["word"]) for w in l.words]
    texts += [f for f in _table()["say"] if not f.startswith("[[")]
    return list(dict.fromkeys(texts + list(spoken)))


def said_texts(texts):
    """(text, phonemes) of each text, espeak-ng run for several at once."""
    with ThreadPoolExecutor(4) as pool:
        return list(zip(texts, pool.map(phonemes, texts)))


def problems(letters, spoken):
    table = _table()
    found = []
    texts = checked_texts(letters, spoken)
    found += [f"pronunciation: expected phonemes for {text!r}, which the voice is never handed"
              for text in table["expect"].keys() - set(texts)]
    for text, said in said_texts(texts):
        if text not in table["expect"]:
            found.append(f"pronunciation: no expected phonemes for {text!r} (espeak-ng says {said!r})")
        elif said != table["expect"][text]:
            found.append(f"pronunciation: {text!r} is said {said!r}, expected "
                         f"{table['expect'][text]!r}")
    return found
