"""Every text the generator hands the voice, in the order it is spoken: each lesson's greeting,
headers, steps and choices, its video's sentences, and the book's pages."""

import lesson_plan


def spoken_texts(letters, phrases, pages):
    texts = []
    for me in letters:
        texts.append(lesson_plan.lesson_greeting(me, phrases))
        for para in lesson_plan.lesson_paragraphs(letters, me, phrases):
            texts.append(para.header)
            for sub in para.subtexts:
                texts += [sub.spoken] + sub.spoken_choices
        texts += [said.text for slide in lesson_plan.video_slides(me, phrases)
                  for said in slide.said]
    texts += [page.spoken() for page in pages]
    return list(dict.fromkeys(texts))
