"""Writes a lesson's paragraphs as the data file the lesson screen reads."""

import xml.etree.ElementTree as ET

from lesson_plan import NO_TEXT
from strokes import data_text


def data_file_xml(paragraphs):
    root = ET.Element("Lesson")
    for p in paragraphs:
        el = ET.SubElement(root, "Paragraph")
        ET.SubElement(el, "Type").text = p.kind
        ET.SubElement(el, "Header").text = p.header
        ET.SubElement(el, "HeaderAnimation").text = NO_TEXT
        # Not read by the app; kept as a hint of which paragraphs are marked questions.
        ET.SubElement(el, "CulculateAns").text = "YES" if p.is_question else "NO"
        for n, s in enumerate(p.subtexts, start=1):
            ET.SubElement(el, f"Text{n}").text = s.text
            ET.SubElement(el, f"TextAnimation{n}").text = NO_TEXT
            ET.SubElement(el, f"Ans{n}").text = s.answer
            if s.strokes:
                ET.SubElement(el, f"Strokes{n}").text = data_text(s.strokes)
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"
