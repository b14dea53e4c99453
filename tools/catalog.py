"""The catalog file of the packaged resources: the units and their lessons the main screen lists."""

import xml.etree.ElementTree as ET

import asset_paths as paths
from content_source import strip_marks

LESSON_PREFIX = "حرف "


def lesson_name(letter):
    """"حرف الباء": the lesson's title without vowel marks, as the built-in catalog writes it."""
    return LESSON_PREFIX + strip_marks(letter.definite)


def catalog_xml(units):
    root = ET.Element("Catalog")
    for name, letters in units:
        unit = ET.SubElement(root, "Unit", name=name)
        for letter in letters:
            ET.SubElement(unit, "Lesson", name=lesson_name(letter), parts="1")
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def write(units):
    paths.catalog().write_text(catalog_xml(units), encoding="utf-8")


def problems(units):
    if not paths.catalog().exists():
        return ["the catalog file AppData/catalog.xml is missing"]
    if paths.catalog().read_text(encoding="utf-8") != catalog_xml(units):
        return ["AppData/catalog.xml does not list the units of content/; rebuild it"]
    return []
